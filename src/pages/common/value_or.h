#pragma once

#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// For a value that is sent back as it came, whatever its type.
inline Value valueOr(const Map& map, std::string_view key, const Value& fallback) {
    return map.has(key) ? map.get(key) : fallback;
}

}  // namespace kovira
