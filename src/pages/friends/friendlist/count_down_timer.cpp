/*
 * Drives a task from a repeating timer: countDown(2, 1) hands it 2, 1, 0 and then -1, so the task
 * hears of the end before the timer stops.
 */
#include "pages/friends/friendlist/count_down_timer.h"

namespace kovira::friends::friendlist {

void CountDownTimer::countDown(std::int64_t startSecond, int interval, const Task& task) {
    stop();
    leftSeconds_ = startSecond;
    if (task) task(leftSeconds_);
    // A negative start is over already: the task has heard it once, and no timer begins.
    if (startSecond < 0) return;

    timer_ = context_.repeat(interval, Timer::FOREVER, [this, interval, task] {
        leftSeconds_ -= interval;
        if (task) task(leftSeconds_);
        if (leftSeconds_ < 0) stop();
    });
}

void CountDownTimer::stop() {
    leftSeconds_ = 0;
    timer_.stop();
}

}  // namespace kovira::friends::friendlist
