#pragma once

#include <functional>
#include <memory>

namespace kovira {

class Scheduler;

/// A delayed task that is called off when it is replaced, or when the alarm goes.
class Alarm {
public:
    void set(Scheduler& scheduler, double seconds, std::function<void()> task);
    void cancel() { task_.reset(); }

private:
    std::shared_ptr<std::function<void()>> task_;
};

}  // namespace kovira
