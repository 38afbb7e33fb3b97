#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

class Context;

// The runtimes that an event is meant for. The flags add up.
inline constexpr int NATIVE = 1;
inline constexpr int WEEX = 2;
inline constexpr int ZQ = 4;
/// The pages.
inline constexpr int ZYL = 8;
inline constexpr int ALL_RUNTIMES = NATIVE + WEEX + ZQ + ZYL;

inline constexpr const char* KEY_DESTINATIONS = "dst_l_evn";
inline constexpr const char* KEY_EVENT_MESSAGE = "event_msg";

/// Posts an event in its envelope. Without a payload, the envelope holds the flags alone.
void postEvent(Context& context, std::string_view name, int destinations,
               const std::optional<Map>& payload = std::nullopt);

/// Listens for an event's payload, which is an empty map when the envelope has none.
void onEvent(Context& context, std::string_view name, std::function<void(const Map& payload)> listener);
/// Listens for an event whose payload does not matter.
void onEvent(Context& context, std::string_view name, std::function<void()> listener);

}  // namespace kovira
