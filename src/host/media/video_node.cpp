/*
 * Records what the page wants of a video and leaves the loading and playing to `update` and
 * `unload`, which the derived node supplies.
 */
#include "host/media/video_node.h"

#include "host/view/stage.h"

namespace kovira {

void VideoNode::dropCallbacks() {
    didStart_ = nullptr;
    Node::dropCallbacks();
}

bool VideoNode::isPlaying() const {
    // Leaving the stage does not clear `wantsToPlay_`, so this can hold again once the node is
    // back in a window.
    return wantsToPlay_ && stage() && source_ && !source_->empty();
}

void VideoNode::setSource(std::string url) {
    source_ = std::move(url);
    wantsToPlay_ = false;
    unload();
}

void VideoNode::setMuted(bool muted) {
    isMuted_ = muted;
    update();
}

void VideoNode::setRepeatCount(int count) {
    repeatCount_ = count;
}

void VideoNode::setPlaying(bool playing) {
    wantsToPlay_ = playing;
    update();
}

void VideoNode::reportStart() {
    // A copy, since the callback may replace itself.
    if (const auto callback = didStart_; callback && stage()) stage()->run(callback);
}

}  // namespace kovira
