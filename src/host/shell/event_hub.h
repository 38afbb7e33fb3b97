#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/shell/event_bus.h"

namespace kovira {

class Context;
class Scheduler;

/// The middle of the event bus: the listeners of all open pages.
class EventHub {
public:
    explicit EventHub(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Copies the envelope now, and later gives each listener a copy of its own.
    void post(std::string_view name, const Map& envelope);
    void listen(Context& page, std::string_view name, EventBus::Listener listener);
    void removeListeners(const Context& page, std::string_view name);
    void removeListeners(const Context& page);

private:
    struct Subscription {
        Context& page;
        std::string name;
        EventBus::Listener listener;
    };

    void deliver(const std::string& name, const Map& envelope);

    Scheduler& scheduler_;
    std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace kovira
