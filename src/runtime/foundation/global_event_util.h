#pragma once

#include <optional>
#include <string_view>

#include "runtime/foundation/event_envelope.h"

namespace kovira {

/// Posts events to one destination. Used through `Context::instance`.
class GlobalEventUtil {
public:
    explicit GlobalEventUtil(Context& context) : context_(context) {}

    /// Names no destination; without a payload, the event carries no map at all.
    void postEvent(std::string_view name, const std::optional<Map>& payload = std::nullopt);
    void postEventToNative(std::string_view name, const std::optional<Map>& payload = std::nullopt);
    /// The friends pages' name for `postEventToNative`.
    void postEvent2Native(std::string_view name, const std::optional<Map>& payload = std::nullopt);
    void postEventToZyl(std::string_view name, const std::optional<Map>& payload = std::nullopt);

private:
    Context& context_;
};

}  // namespace kovira
