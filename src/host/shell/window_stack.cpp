/*
 * Keeps the windows bottom first and works out from that order which of them show, telling the
 * hidden ones to disappear before the visible ones appear. Pushing and removing tell the pages
 * nothing; that waits for announceLater() or setInForeground().
 */
#include "host/shell/window_stack.h"

#include <algorithm>
#include <utility>

#include "host/shell/scheduler.h"
#include "host/shell/window.h"

namespace kovira {

std::span<const std::shared_ptr<Window>> WindowStack::visible() const {
    const auto opaque = std::find_if(windows_.rbegin(), windows_.rend(), [](auto& each) { return each->isOpaque(); });
    // The base of a reverse iterator lies one past its element, hence the minus one: with four
    // windows, of which 0 and 2 are opaque, the span holds 2 and 3.
    return {opaque == windows_.rend() ? windows_.begin() : opaque.base() - 1, windows_.end()};
}

Window* WindowStack::top() const {
    const auto open = std::find_if(windows_.rbegin(), windows_.rend(), [](auto& each) { return !each->isClosed(); });
    return open == windows_.rend() ? nullptr : open->get();
}

bool WindowStack::isCovered(const Window& window) const {
    const auto place = std::ranges::find(windows_, &window, &std::shared_ptr<Window>::get);
    return place != windows_.end() &&
           std::any_of(place + 1, windows_.end(), [](auto& each) { return each->isOpaque() && !each->isClosed(); });
}

void WindowStack::push(std::shared_ptr<Window> window) {
    windows_.push_back(std::move(window));
}

void WindowStack::remove(const Window& window) {
    std::erase_if(windows_, [&](const auto& each) { return each.get() == &window; });
}

void WindowStack::announceLater() {
    ++pendingAnnouncements_;
    scheduler_.post([this] {
        // Three calls made before their tasks run lead to one announcement, by the last task.
        if (--pendingAnnouncements_ == 0) announce();
    });
}

void WindowStack::setInForeground(bool isInForeground) {
    isInForeground_ = isInForeground;
    if (isInForeground) {
        for (const auto& window : Windows(windows_)) {
            window->enterForeground();
        }
    }
    announce();
}

void WindowStack::announce() {
    // Copies, since a callback may put up an alert.
    const Windows all = windows_;
    // In the background no window counts as visible, so all are told to disappear.
    const std::size_t hiddenCount = all.size() - (isInForeground_ ? visible().size() : 0);
    for (const auto& window : std::span(all).first(hiddenCount)) {
        window->disappear();
    }
    for (const auto& window : std::span(all).subspan(hiddenCount)) {
        if (!window->isClosed()) window->appear();
    }
}

}  // namespace kovira
