#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace kovira {
class Scheduler;
}

namespace kovira::desktop {

/// Drives a scheduler from the wall clock. It sleeps until the next task is due, and for good if there is none.
class RealTime {
public:
    explicit RealTime(Scheduler& scheduler);
    RealTime(const RealTime&) = delete;
    RealTime& operator=(const RealTime&) = delete;
    ~RealTime();

    /// Runs what has fallen due. Not from inside a page's callback.
    void catchUp();

private:
    /// What the scheduler's clock would read if it never stood still.
    double now() const;
    /// Moves the clock over the time slept, but runs nothing, so that a new task's delay counts from now.
    void wake();

    Scheduler& scheduler_;
    double start_;
    QElapsedTimer elapsed_;
    QTimer alarm_;
    bool isCatchingUp_ = false;
};

}  // namespace kovira::desktop
