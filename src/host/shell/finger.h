#pragma once

#include "host/view/touch_tracker.h"

namespace kovira {

class Shell;
class Window;

/// The user's finger on the screen. A touch stays with the window on which it began.
class Finger {
public:
    explicit Finger(Shell& shell);

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Ends the touch without a tap.
    void cancel();
    /// Cancels if the touched window has since been covered, closed or blocked.
    void cancelIfOutOfReach();

private:
    bool reaches(const Window& window) const;
    bool isBeside(const Window& sheet, Point point) const;
    bool hasPulledDown(const Window& sheet, Point point) const;

    Shell& shell_;
    TouchTracker tracker_;
    /// None between touches.
    Window* window_ = nullptr;
    Point start_;
    /// The touch began outside the window, which is a sheet.
    bool beganBeside_ = false;
};

}  // namespace kovira
