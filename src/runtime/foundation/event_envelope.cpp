/*
 * Wraps a payload in a map under one key when posting, and takes it out again before a listener
 * sees it.
 */
#include "runtime/foundation/event_envelope.h"

#include "host/shell/context.h"

namespace kovira {

void postEvent(Context& context, std::string_view name, int destinations, const std::optional<Map>& payload) {
    // The caller has already added the flags up: `NATIVE + ZYL` arrives here as 9.
    Map envelope{{KEY_DESTINATIONS, destinations}};
    // Without a payload the key is left out, not set to an empty map.
    if (payload) envelope.put(KEY_EVENT_MESSAGE, *payload);
    context.events().post(name, envelope);
}

void onEvent(Context& context, std::string_view name, std::function<void(const Map&)> listener) {
    context.events().listen(
        name, [listener = std::move(listener)](const Map& envelope) { listener(envelope.map(KEY_EVENT_MESSAGE)); });
}

void onEvent(Context& context, std::string_view name, std::function<void()> listener) {
    context.events().listen(name, [listener = std::move(listener)](const Map&) { listener(); });
}

}  // namespace kovira
