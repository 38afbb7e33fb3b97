#include "host/view/gesture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/shell/scheduler.h"
#include "host/view/layout.h"
#include "host/view/scrollable.h"
#include "host/view/touch_tracker.h"

namespace kovira {
namespace {

/// The speed at release is the mean over this last stretch, so a finger that rested before it lifted flings nothing.
constexpr double VELOCITY_SECONDS = 0.1;

}  // namespace

Gesture::Gesture(Scheduler& scheduler, Node& root, Point start)
    : scheduler_(scheduler), root_(root.shared_from_this()), start_(start), targets_(root, start) {
    record(start);
}

void Gesture::begin() {
    const auto coasting =
        std::ranges::find_if(targets_.scrollers, [](const auto& node) { return node->scrollable()->isCoasting(); });
    if (coasting != targets_.scrollers.end()) {
        state_ = State::Holding;
        return grab(*coasting);
    }

    if (targets_.longPressTarget) {
        scheduler_.after(TouchTracker::LONG_PRESS_SECONDS, [weak = weak_from_this()] {
            if (const auto gesture = weak.lock()) gesture->longPress();
        });
    }
    follower_ = targets_.touchTarget;
    tell(Touch::Phase::Begin);
}

void Gesture::move(Point point) {
    Point previous = trail_.back().point;
    record(point);
    if (state_ == State::Over || point == previous) return;

    if (state_ != State::Dragging && std::hypot(point.x - start_.x, point.y - start_.y) > TouchTracker::SLOP) {
        startDrag(point);
        // The content catches up with the finger.
        previous = start_;
    }
    if (state_ == State::Dragging && grabbed()) grabbed()->dragBy(layout::along(axis_, previous - point));
    tell(Touch::Phase::Move);
}

void Gesture::release(Point point) {
    move(point);
    const State last = std::exchange(state_, State::Over);
    letGo(last == State::Dragging ? velocity() : 0);
    tell(Touch::Phase::End);

    const TapTarget& target = targets_.tapTarget;
    if (last == State::Pressed && target.node && target.node->stage() &&
        TouchTargets(*root_, point).tapTarget == target)
        target.tap();
}

void Gesture::cancel() {
    state_ = State::Over;
    letGo(0);
    tell(Touch::Phase::Cancel);
}

void Gesture::longPress() {
    const auto& target = targets_.longPressTarget;
    if (state_ != State::Pressed || !target->stage() || TouchTargets(*root_, start_).longPressTarget != target) return;
    cancel();
    target->runCallback(target->handlers().longPress);
}

void Gesture::startDrag(Point point) {
    state_ = State::Dragging;
    axis_ = std::abs(point.x - start_.x) > std::abs(point.y - start_.y) ? Axis::Horizontal : Axis::Vertical;
    auto scroller = targets_.scrollerAlong(axis_);
    if (scroller == scroller_) return;

    letGo(0);
    tell(Touch::Phase::Cancel);
    if (state_ == State::Dragging) grab(std::move(scroller));
}

void Gesture::grab(std::shared_ptr<Node> scroller) {
    scroller_ = std::move(scroller);
    if (grabbed()) grabbed()->beginDrag();
}

void Gesture::letGo(double velocity) {
    Scrollable* scrollable = grabbed();
    scroller_.reset();
    if (scrollable) scrollable->endDrag(velocity);
}

Scrollable* Gesture::grabbed() const {
    return scroller_ && scroller_->stage() ? scroller_->scrollable() : nullptr;
}

void Gesture::tell(Touch::Phase phase) {
    const auto follower = follower_;
    if (phase == Touch::Phase::End || phase == Touch::Phase::Cancel) follower_.reset();
    if (!follower || !follower->stage() || !follower->handlers().touch) return;
    follower->runCallback(
        std::bind_front(follower->handlers().touch, Touch{phase, root_->toWindow(trail_.back().point)}));
}

void Gesture::record(Point point) {
    trail_.push_back({scheduler_.now(), point});
    while (trail_.front().time < scheduler_.now() - VELOCITY_SECONDS) {
        trail_.pop_front();
    }
}

double Gesture::velocity() const {
    const double seconds = trail_.back().time - trail_.front().time;
    return seconds > 0 ? layout::along(axis_, trail_.front().point - trail_.back().point) / seconds : 0;
}

}  // namespace kovira
