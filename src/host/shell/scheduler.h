#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "host/shell/clock.h"

namespace kovira {

/// The UI thread's queue of tasks, on a clock that moves only when told to: by real time in a window, by the steps of
/// a test elsewhere.
class Scheduler final : public Clock {
public:
    using Task = std::function<void()>;
    /// Marks work that goes on outside the queue, such as a request or the decoding of a picture, while it is held.
    using Work = std::shared_ptr<void>;

    /// The step of animations.
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Scheduler(double startSinceEpoch);
    ~Scheduler() override { clear(); }

    /// Seconds since the start.
    double now() const { return now_; }
    double secondsSinceEpoch() const override { return start_ + now_; }

    /// Tasks that fall due together run in the order in which they came.
    void after(double seconds, Task task);
    void post(Task task) { after(0, std::move(task)); }

    /// Moves the clock on, running each task at its own time, those that they add included.
    void advance(double seconds);
    std::optional<double> nextDue() const;
    /// Drops every task without running it.
    void clear();

    /// Runs after each task. The shell lays out here.
    void onTaskDone(Task hook) { taskDone_ = std::move(hook); }
    /// Runs just before a task is added, so that whoever drives the clock from real time can bring it up to date.
    void onTaskComing(Task hook) { taskComing_ = std::move(hook); }

    Work beginWork() const { return work_; }
    bool hasWork() const { return work_.use_count() > 1; }

private:
    double start_;
    double now_ = 0;
    std::multimap<double, Task> tasks_;
    Task taskDone_;
    Task taskComing_;
    Work work_ = std::make_shared<char>();
};

}  // namespace kovira
