#pragma once

#include <memory>
#include <span>
#include <vector>

namespace kovira {

class Scheduler;
class Window;

/// The open windows, bottom first. It tells their pages when they appear and disappear.
class WindowStack {
public:
    using Windows = std::vector<std::shared_ptr<Window>>;

    explicit WindowStack(Scheduler& scheduler) : scheduler_(scheduler) {}

    const Windows& all() const { return windows_; }
    /// The topmost opaque window and those above it.
    std::span<const std::shared_ptr<Window>> visible() const;
    /// The topmost window that is not about to close, if any.
    Window* top() const;
    /// Whether an opaque window that is not about to close lies above this one.
    bool isCovered(const Window& window) const;

    void push(std::shared_ptr<Window> window);
    void remove(const Window& window);
    /// Has the pages told how the stack has changed, once the openings and closings asked for so far are done: a page
    /// that is uncovered and at once covered again hears nothing.
    void announceLater();
    void setInForeground(bool isInForeground);

private:
    void announce();

    Scheduler& scheduler_;
    Windows windows_;
    int pendingAnnouncements_ = 0;
    bool isInForeground_ = true;
};

}  // namespace kovira
