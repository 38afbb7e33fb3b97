#include "host/shell/scheduler.h"

#include <algorithm>
#include <utility>

namespace kovira {
namespace {

/// Lets ten steps of 0.1 reach a task that is due at 1.
constexpr double ROUNDING = 1e-9;

}  // namespace

Scheduler::Scheduler(double startSinceEpoch) : start_(startSinceEpoch) {}

void Scheduler::after(double seconds, Task task) {
    if (taskComing_) taskComing_();
    tasks_.emplace(now_ + std::max(0.0, seconds), std::move(task));
}

void Scheduler::advance(double seconds) {
    const double end = now_ + seconds;
    while (!tasks_.empty() && tasks_.begin()->first <= end + ROUNDING) {
        now_ = std::max(now_, tasks_.begin()->first);
        tasks_.extract(tasks_.begin()).mapped()();
        if (taskDone_) taskDone_();
    }
    now_ = std::max(now_, end);
}

std::optional<double> Scheduler::nextDue() const {
    if (tasks_.empty()) return std::nullopt;
    return tasks_.begin()->first;
}

void Scheduler::clear() {
    // What a dropped task held may add another as it goes.
    while (!tasks_.empty()) {
        std::exchange(tasks_, {});
    }
}

}  // namespace kovira
