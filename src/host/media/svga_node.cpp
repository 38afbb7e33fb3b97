/*
 * Runs an animation as a chain of single delayed steps: showing a frame schedules the next one, as
 * long as the node runs and has a stage.
 */
#include "host/media/svga_node.h"

#include "host/shell/scheduler.h"
#include "host/view/stage.h"

namespace kovira {

void SvgaNode::setMovie(std::shared_ptr<const SvgaMovie> movie) {
    stop();
    movie_ = std::move(movie);
    showFrame(0);
}

void SvgaNode::start() {
    isRunning_ = movie_ != nullptr;
    showFrame(0);
}

void SvgaNode::stop() {
    isRunning_ = false;
    pendingStep_.reset();
}

void SvgaNode::showFrame(int index) {
    frameIndex_ = index;
    invalidatePaint();
    awaitNextFrame();
}

void SvgaNode::awaitNextFrame() {
    if (!isRunning_ || !stage()) return;

    // A new token expires the step scheduled before it, so a restart does not leave two chains
    // running.
    pendingStep_ = std::make_shared<char>();
    stage()->scheduler().after(1.0 / movie_->framesPerSecond(), [this, step = std::weak_ptr(pendingStep_)] {
        if (!step.expired()) showFrame((frameIndex_ + 1) % movie_->frameCount());
    });
}

}  // namespace kovira
