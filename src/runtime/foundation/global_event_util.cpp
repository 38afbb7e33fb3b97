/*
 * Posts events in two shapes: with destination flags through the shared envelope function, or
 * without flags straight to the host's events.
 */
#include "runtime/foundation/global_event_util.h"

#include "host/shell/context.h"

namespace kovira {

void GlobalEventUtil::postEvent(std::string_view name, const std::optional<Map>& payload) {
    // A payload goes under the same key as in a full envelope, so `onEvent` can unwrap it too.
    context_.events().post(name, payload ? std::optional(Map{{KEY_EVENT_MESSAGE, *payload}}) : std::nullopt);
}

void GlobalEventUtil::postEventToNative(std::string_view name, const std::optional<Map>& payload) {
    // The qualified name is needed: inside the class, a plain `postEvent` finds the member, which
    // takes no destination.
    kovira::postEvent(context_, name, NATIVE, payload);
}

void GlobalEventUtil::postEvent2Native(std::string_view name, const std::optional<Map>& payload) {
    postEventToNative(name, payload);
}

void GlobalEventUtil::postEventToZyl(std::string_view name, const std::optional<Map>& payload) {
    kovira::postEvent(context_, name, ZYL, payload);
}

}  // namespace kovira
