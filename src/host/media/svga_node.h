#pragma once

#include <memory>

#include "host/media/svga_movie.h"
#include "host/view/node.h"

namespace kovira {

/// Steps through the frames of an animation while it is in a window. The back end derives from it to paint.
class SvgaNode : public Node {
public:
    Content content() const final { return Content::Native; }

    const SvgaMovie* movie() const { return movie_.get(); }
    /// Counts from 0.
    int frameIndex() const { return frameIndex_; }
    bool isRunning() const { return isRunning_; }

    void setMovie(std::shared_ptr<const SvgaMovie> movie);
    void start();
    void stop();

private:
    void enteredStage() override { awaitNextFrame(); }
    void leavingStage() override { pendingStep_.reset(); }
    void showFrame(int index);
    void awaitNextFrame();

    std::shared_ptr<const SvgaMovie> movie_;
    int frameIndex_ = 0;
    bool isRunning_ = false;
    /// Dropping it cancels the scheduled step.
    std::shared_ptr<void> pendingStep_;
};

}  // namespace kovira
