#pragma once

#include <deque>
#include <memory>

#include "host/view/style.h"
#include "host/view/touch_targets.h"

namespace kovira {

class Scheduler;
class Scrollable;

/// One touch, from its press to its end. Any handler that it runs may cancel it or change the tree.
class Gesture : public std::enable_shared_from_this<Gesture> {
public:
    Gesture(Scheduler& scheduler, Node& root, Point start);

    void begin();
    void move(Point point);
    void release(Point point);
    void cancel();

private:
    enum class State {
        /// Within the slop: it can still become a tap or a long press.
        Pressed,
        /// Within the slop, on a list that it stopped.
        Holding,
        Dragging,
        Over,
    };

    struct Sample {
        double time;
        Point point;
    };

    void longPress();
    void startDrag(Point point);
    void grab(std::shared_ptr<Node> scroller);
    void letGo(double velocity);
    Scrollable* grabbed() const;
    void tell(Touch::Phase phase);
    void record(Point point);
    double velocity() const;

    Scheduler& scheduler_;
    std::shared_ptr<Node> root_;
    Point start_;
    TouchTargets targets_;
    State state_ = State::Pressed;
    /// Has been told that the touch began, and not yet that it ended.
    std::shared_ptr<Node> follower_;
    std::shared_ptr<Node> scroller_;
    Axis axis_ = Axis::Vertical;
    /// The finger's latest positions, oldest first.
    std::deque<Sample> trail_;
};

}  // namespace kovira
