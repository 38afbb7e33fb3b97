#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// The most values that one text may make, maps and arrays included. Real replies make a few thousand; within the
/// network's limit one may hold millions of tiny ones, and each costs a page a row.
inline constexpr std::size_t MAX_JSON_VALUES = 150'000;

/// Compact JSON. Whole numbers print without a fraction.
std::string toJson(const Value& value);

/// Absent when the text is malformed, absurdly deep or holds more than MAX_JSON_VALUES values.
Value parseJson(std::string_view text);

/// Whether the text of this value reads back: it lies no deeper, and holds no more values, than parseJson takes.
bool readsBack(const Value& value);

/// Nothing unless the text is a JSON object.
std::optional<Map> parseMap(std::string_view text);

}  // namespace kovira
