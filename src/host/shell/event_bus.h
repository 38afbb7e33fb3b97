#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// Asks the host to close the poster's window.
inline constexpr const char* CLOSE_DIALOG_FRAGMENT = "CLOSE_DIALOG_FRAGMENT";
/// Posted by the host on Android when the screen's size changes.
inline constexpr const char* ANDROID_CONFIG_CHANGE = "ANDROID_CONFIG_CHANGE";

/// One page's end of the app's event bus.
class EventBus {
public:
    using Listener = std::function<void(const Map& envelope)>;

    virtual ~EventBus() = default;

    /// The map is copied now and delivered later, to every listener of the name, the poster's included. Listeners get
    /// an empty map for none.
    virtual void post(std::string_view name, const std::optional<Map>& envelope) = 0;
    /// Listens until the window is destroyed.
    virtual void listen(std::string_view name, Listener listener) = 0;
    /// Removes this page's listeners of the name.
    virtual void removeListeners(std::string_view name) = 0;
};

}  // namespace kovira
