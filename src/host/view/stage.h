#pragma once

#include <functional>
#include <memory>

#include "host/shell/device.h"

namespace kovira {

class Context;
class InputNode;
class Node;
class PictureSource;
class Scheduler;
class TextEngine;

/// What views need of the window that they are in.
class Stage {
public:
    virtual ~Stage() = default;

    virtual Platform platform() const = 0;
    virtual TextEngine& textEngine() = 0;
    virtual PictureSource& pictures() = 0;
    virtual Scheduler& scheduler() = 0;
    virtual Context& context() = 0;

    virtual void requestLayout() = 0;
    virtual void requestPaint() = 0;

    /// Runs a page's callback now. An exception ends that callback only.
    virtual void run(const std::function<void()>& callback) = 0;
    /// Keeps an object for as long as the page's runtime lives.
    virtual void retain(std::shared_ptr<void> object) = 0;
    /// Told of each node that enters, so that its callbacks can be dropped at teardown even if it has left by then.
    virtual void enrol(Node& node) = 0;

    /// Gives the keyboard to an input of this window, or, with none, takes it from whichever of them has it.
    virtual void setFocus(InputNode* input) = 0;
    virtual InputNode* focusedInput() const = 0;
};

}  // namespace kovira
