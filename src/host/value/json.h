#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// Compact JSON. Whole numbers print without a fraction.
std::string toJson(const Value& value);

/// Absent when the text is malformed or absurdly deep.
Value parseJson(std::string_view text);

/// Nothing unless the text is a JSON object.
std::optional<Map> parseMap(std::string_view text);

}  // namespace kovira
