/*
 * Follows one touch from press to release and passes it to the tracker in the coordinates of its
 * window. `window_` is set only while a touch is under way. A touch can also close a sheet, by a
 * tap above it or a pull on its top edge, and for such a tap the tracker hears nothing.
 */
#include "host/shell/finger.h"

#include <utility>

#include "host/shell/shell.h"

namespace kovira {
namespace {

/// The strip along a sheet's top edge by which it can be pulled down, and how far.
constexpr double GRIP_HEIGHT = 44;
constexpr double CLOSING_PULL = 80;

}  // namespace

Finger::Finger(Shell& shell) : shell_(shell), tracker_(shell.scheduler()) {}

void Finger::press(Point point) {
    cancel();
    Window* const touched = shell_.windowAt(point);
    // Where no window is hit, the top one is considered, since the touch may be meant to dismiss
    // it.
    Window* const window = touched ? touched : shell_.stack().top();
    if (!window || !reaches(*window)) return;

    start_ = point;
    beganBeside_ = !touched;
    if (touched) {
        window_ = window;
        tracker_.press(window->surface(), point - window->frame().origin());
    } else if (isBeside(*window, point)) {
        window_ = window;
    }
}

void Finger::move(Point point) {
    cancelIfOutOfReach();
    if (window_ && !beganBeside_) tracker_.move(point - window_->frame().origin());
}

void Finger::release(Point point) {
    cancelIfOutOfReach();
    // Cleared before anything is told of the release, so a cancel() made meanwhile finds no touch
    // to end.
    Window* const window = std::exchange(window_, nullptr);
    if (!window) return;

    if (!beganBeside_) tracker_.release(point - window->frame().origin());
    // A touch that began beside the sheet must also end there to dismiss it.
    const bool dismisses = beganBeside_ ? isBeside(*window, point) : hasPulledDown(*window, point);
    if (dismisses && window->isBackKeyEnabled()) shell_.close(*window);
}

void Finger::cancel() {
    if (std::exchange(window_, nullptr) && !beganBeside_) tracker_.cancel();
}

void Finger::cancelIfOutOfReach() {
    if (window_ && !reaches(*window_)) cancel();
}

bool Finger::reaches(const Window& window) const {
    // The overlay takes touches even while input is blocked.
    if (&window == &shell_.overlay()) return true;
    return !shell_.isInputBlocked() && &window == shell_.stack().top();
}

bool Finger::isBeside(const Window& sheet, Point point) const {
    // Beside means above the sheet's top edge; touches on the keyboard do not count.
    return sheet.presentation().kind == Presentation::Kind::Sheet && point.y < sheet.frame().y &&
           !shell_.keyboardFrame().contains(point);
}

bool Finger::hasPulledDown(const Window& sheet, Point point) const {
    // For a sheet at y 300 the touch must start above y 344; one that starts at 320 has to end
    // below 400.
    return sheet.presentation().hasIndicator && start_.y < sheet.frame().y + GRIP_HEIGHT &&
           point.y - start_.y > CLOSING_PULL;
}

}  // namespace kovira
