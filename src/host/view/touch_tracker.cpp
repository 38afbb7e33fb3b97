#include "host/view/touch_tracker.h"

#include <utility>

#include "host/view/gesture.h"
#include "host/view/touch_targets.h"

namespace kovira {

// Each call holds the gesture itself, since a handler may cancel the touch while the gesture is still at work.

TouchTracker::TouchTracker(Scheduler& scheduler) : scheduler_(scheduler) {}

void TouchTracker::press(Node& root, Point point) {
    cancel();
    const auto gesture = std::make_shared<Gesture>(scheduler_, root, point);
    gesture_ = gesture;
    gesture->begin();
}

void TouchTracker::move(Point point) {
    if (const auto gesture = gesture_) gesture->move(point);
}

void TouchTracker::release(Point point) {
    if (const auto gesture = std::exchange(gesture_, nullptr)) gesture->release(point);
}

void TouchTracker::cancel() {
    if (const auto gesture = std::exchange(gesture_, nullptr)) gesture->cancel();
}

Node* tapTargetAt(Node& root, Point point) {
    return TouchTargets(root, point).tapTarget.node.get();
}

Node* scrollerAt(Node& root, Point point, Axis axis) {
    return TouchTargets(root, point).scrollerAlong(axis).get();
}

}  // namespace kovira
