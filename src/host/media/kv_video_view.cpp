/*
 * Turns the page's calls into settings of the video node that the media made; the view adds no
 * state of its own, so `play` and `pause` only record a wish, which the node weighs against its
 * source and its stage.
 */
#include "host/media/kv_video_view.h"

#include "host/media/media.h"
#include "host/media/video_node.h"
#include "host/shell/context.h"

namespace kovira {

KVVideoView::KVVideoView(Context& context) : Styled(context.media().makeVideoNode()) {}

KVVideoView& KVVideoView::src(std::string_view url) {
    video().setSource(std::string(url));
    return *this;
}

const std::optional<std::string>& KVVideoView::src() const {
    return video().source();
}

KVVideoView& KVVideoView::mute(bool value) {
    video().setMuted(value);
    return *this;
}

KVVideoView& KVVideoView::repeatCount(int count) {
    video().setRepeatCount(count);
    return *this;
}

KVVideoView& KVVideoView::setDidStartCallback(std::function<void()> callback) {
    video().onDidStart(std::move(callback));
    return *this;
}

KVVideoView& KVVideoView::play() {
    video().setPlaying(true);
    return *this;
}

KVVideoView& KVVideoView::pause() {
    video().setPlaying(false);
    return *this;
}

VideoNode& KVVideoView::video() const {
    // Relies on the constructor having handed `Styled` a video node.
    return static_cast<VideoNode&>(node());
}

}  // namespace kovira
