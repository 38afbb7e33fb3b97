#pragma once

#include <memory>

namespace kovira {

/// A handle on a repeating timer. Dropping the handle does not stop the timer; destroying its window does.
class Timer {
public:
    static constexpr long FOREVER = -1;

    /// No timer.
    Timer() = default;
    explicit Timer(std::shared_ptr<bool> isRunning) : isRunning_(std::move(isRunning)) {}

    bool isRunning() const { return isRunning_ && *isRunning_; }
    void stop() {
        if (isRunning_) *isRunning_ = false;
    }

private:
    std::shared_ptr<bool> isRunning_;
};

}  // namespace kovira
