#include "host/list/alarm.h"

#include <utility>

#include "host/shell/scheduler.h"

namespace kovira {

void Alarm::set(Scheduler& scheduler, double seconds, std::function<void()> task) {
    task_ = std::make_shared<std::function<void()>>(std::move(task));
    scheduler.after(seconds, [this, pending = std::weak_ptr(task_)] {
        if (const auto due = pending.lock()) {
            cancel();
            (*due)();
        }
    });
}

}  // namespace kovira
