#pragma once

#include <memory>

#include "host/view/geometry.h"

namespace kovira {

class Gesture;
class Node;
class Scheduler;

/// Turns one finger's movements into a tap, a long press or a drag. Points are in the coordinates of the root.
class TouchTracker {
public:
    static constexpr double LONG_PRESS_SECONDS = 0.5;
    /// How far a finger may stray, in points, before it drags.
    static constexpr double SLOP = 8;

    explicit TouchTracker(Scheduler& scheduler);

    void press(Node& root, Point point);
    void move(Point point);
    void release(Point point);
    /// Ends the touch without a tap.
    void cancel();

private:
    Scheduler& scheduler_;
    std::shared_ptr<Gesture> gesture_;
};

/// The node whose handler a tap at the point would run, if any.
Node* tapTargetAt(Node& root, Point point);

/// The innermost node under the point that scrolls along the axis, if any.
Node* scrollerAt(Node& root, Point point, Axis axis);

}  // namespace kovira
