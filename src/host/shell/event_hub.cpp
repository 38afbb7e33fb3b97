/*
 * Keeps the subscriptions of the open pages and delivers events as tasks of the scheduler. The
 * audience is picked when the task runs, not when the event is posted, so a listener added in
 * between still hears it.
 */
#include "host/shell/event_hub.h"

#include <utility>

#include "host/shell/context.h"
#include "host/shell/scheduler.h"

namespace kovira {

void EventHub::post(std::string_view name, const Map& envelope) {
    // The task holds a bare `this`, so the hub must still exist when it runs.
    scheduler_.post([this, name = std::string(name), envelope = envelope.clone()] { deliver(name, envelope); });
}

void EventHub::listen(Context& page, std::string_view name, EventBus::Listener listener) {
    subscriptions_.push_back(
        std::make_shared<Subscription>(Subscription{page, std::string(name), std::move(listener)}));
}

void EventHub::removeListeners(const Context& page, std::string_view name) {
    // Pages are told apart by address.
    std::erase_if(subscriptions_, [&](const auto& each) { return &each->page == &page && each->name == name; });
}

void EventHub::removeListeners(const Context& page) {
    std::erase_if(subscriptions_, [&](const auto& each) { return &each->page == &page; });
}

void EventHub::deliver(const std::string& name, const Map& envelope) {
    // A listener may add and remove listeners: those added miss this event, and so do those removed.
    std::vector<std::weak_ptr<Subscription>> audience;
    for (const auto& subscription : subscriptions_) {
        if (subscription->name == name) audience.push_back(subscription);
    }
    for (const auto& member : audience) {
        // Removing a subscription drops its last owner, so the lock fails for it. While a listener
        // runs, the lock keeps it alive even if it removes itself.
        if (const auto subscription = member.lock()) {
            subscription->page.run([&] { subscription->listener(envelope.clone()); });
        }
    }
}

}  // namespace kovira
