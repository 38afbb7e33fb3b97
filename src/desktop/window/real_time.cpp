#include "desktop/window/real_time.h"

#include <QtMath>
#include <algorithm>
#include <utility>

#include "host/shell/scheduler.h"

namespace kovira::desktop {
namespace {

constexpr double LONGEST_SLEEP_SECONDS = 3600;
/// Stopping this short of a task is sure not to run it.
constexpr double MARGIN_SECONDS = 1e-6;

}  // namespace

RealTime::RealTime(Scheduler& scheduler) : scheduler_(scheduler), start_(scheduler.now()) {
    elapsed_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { catchUp(); });
    alarm_.start(0);
    scheduler_.onTaskComing([this] { wake(); });
}

RealTime::~RealTime() {
    scheduler_.onTaskComing({});
}

void RealTime::catchUp() {
    if (std::exchange(isCatchingUp_, true)) return;
    scheduler_.advance(std::max(0.0, now() - scheduler_.now()));
    isCatchingUp_ = false;

    if (const auto due = scheduler_.nextDue()) {
        alarm_.start(qCeil(std::clamp(*due - now(), 0.0, LONGEST_SLEEP_SECONDS) * 1000));
    } else {
        alarm_.stop();
    }
}

double RealTime::now() const {
    return start_ + static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

void RealTime::wake() {
    if (isCatchingUp_) return;
    const auto due = scheduler_.nextDue();
    const double slept = (due ? std::min(now(), *due - MARGIN_SECONDS) : now()) - scheduler_.now();
    if (slept > 0) scheduler_.advance(slept);
    alarm_.start(0);
}

}  // namespace kovira::desktop
