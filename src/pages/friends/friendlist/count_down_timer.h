#pragma once

#include <cstdint>
#include <functional>

#include "host/shell/context.h"

namespace kovira::friends::friendlist {

/// Counts seconds down, until they fall below zero.
class CountDownTimer {
public:
    using Task = std::function<void(std::int64_t leftSeconds)>;

    explicit CountDownTimer(Context& context) : context_(context) {}

    /// Hands the task `startSecond` at once, and then what is left after each interval. Ends any running count-down.
    void countDown(std::int64_t startSecond, int interval, const Task& task);
    void stop();

private:
    Context& context_;
    Timer timer_;
    std::int64_t leftSeconds_ = 0;
};

}  // namespace kovira::friends::friendlist
