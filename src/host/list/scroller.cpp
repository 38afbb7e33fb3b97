#include "host/list/scroller.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/shell/scheduler.h"
#include "host/view/node.h"
#include "host/view/stage.h"

namespace kovira {
namespace {

constexpr double FRAME = Scheduler::FRAME_SECONDS;

/// Coasting loses its speed at this rate a second, and so covers half its first speed in points.
constexpr double FRICTION = 2;
/// The angular frequency of the spring, which is critically damped.
constexpr double SPRING = 20;
/// Keeps the bounce of a fling well short of the pull that closes a page.
constexpr double MAX_BOUNCE_SPEED = 1200;
constexpr double REST_SPEED = 10;
constexpr double REST_DISTANCE = 0.25;
constexpr double COASTING_SPEED = 60;

/// How much of the finger's movement the content follows as it first passes an end.
constexpr double GIVE = 0.55;
/// The furthest that the content goes beyond an end, as a share of the viewport.
constexpr double MAX_STRETCH = 0.95;

/// How far the content goes beyond an end when the finger has gone `pull` beyond it.
double stretchOf(double pull, double viewport) {
    return pull * GIVE * viewport / (viewport + GIVE * std::abs(pull));
}

double pullOf(double stretch, double viewport) {
    return stretch * viewport / (GIVE * (viewport - std::abs(stretch)));
}

}  // namespace

bool Scroller::isCoasting() const {
    return motion_ == Motion::Coast && std::abs(velocity_) > COASTING_SPEED;
}

void Scroller::confine() {
    const double rest = track_.nearestRest(position_);
    const double slack = isAtRest() ? 0 : MAX_STRETCH * track_.viewportLength();
    position_ = std::clamp(position_, rest - slack, rest + slack);
}

void Scroller::halt() {
    if (!isDragged()) stop();
}

void Scroller::stop() {
    motion_ = Motion::None;
    velocity_ = 0;
    nextFrame_.cancel();
}

void Scroller::beginDrag() {
    stop();
    motion_ = Motion::Drag;
}

void Scroller::dragBy(double distance) {
    const double viewport = track_.viewportLength();
    if (!isDragged() || viewport <= 0) return;
    confine();
    const double restBefore = track_.nearestRest(position_);
    const double finger = restBefore + pullOf(position_ - restBefore, viewport) + distance;
    const double rest = track_.nearestRest(finger);
    position_ = rest + stretchOf(finger - rest, viewport);
    track_.moved();
}

void Scroller::coast(double velocity) {
    const double stretch = position_ - track_.nearestRest(position_);
    const bool leadsFurtherOut = stretch * velocity > 0;
    start(Motion::Coast, leadsFurtherOut ? 0 : velocity);
}

void Scroller::glide(std::function<double()> goal, double velocity) {
    goal_ = std::move(goal);
    // Any faster, and the spring would carry it past the goal.
    const double limit = SPRING * std::abs(goal_() - position_);
    start(Motion::Glide, std::clamp(velocity, -limit, limit));
}

void Scroller::start(Motion motion, double velocity) {
    motion_ = motion;
    velocity_ = velocity;
    awaitFrame();
}

void Scroller::awaitFrame() {
    if (!owner_.stage()) return stop();
    nextFrame_.set(owner_.stage()->scheduler(), FRAME, [this] {
        if (motion_ == Motion::Glide) {
            springOneFrame(goal_());
        } else {
            coastOneFrame();
        }
        if (!isAtRest()) awaitFrame();
        track_.moved();
    });
}

void Scroller::coastOneFrame() {
    if (const double rest = track_.nearestRest(position_); rest != position_) return springOneFrame(rest);
    if (std::abs(velocity_) < REST_SPEED) return stop();

    const double slower = velocity_ * std::exp(-FRICTION * FRAME);
    const double next = position_ + (velocity_ - slower) / FRICTION;
    const double rest = track_.nearestRest(next);
    velocity_ = rest == next ? slower : std::clamp(slower, -MAX_BOUNCE_SPEED, MAX_BOUNCE_SPEED);
    position_ = std::clamp(next, rest - MAX_BOUNCE_SPEED * FRAME, rest + MAX_BOUNCE_SPEED * FRAME);
}

void Scroller::springOneFrame(double goal) {
    const double distance = position_ - goal;
    const double drift = velocity_ + SPRING * distance;
    const double decay = std::exp(-SPRING * FRAME);
    position_ = goal + (distance + drift * FRAME) * decay;
    velocity_ = (velocity_ - SPRING * drift * FRAME) * decay;
    if (std::abs(position_ - goal) < REST_DISTANCE && std::abs(velocity_) < REST_SPEED) {
        position_ = goal;
        stop();
    }
}

}  // namespace kovira
