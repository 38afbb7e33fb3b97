#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/value/value.h"

namespace kovira::sample {

/// Far more than any data file repeats or lists at once, and few enough that a count or a list from a request cannot
/// wear the server out.
inline constexpr std::int64_t MOST_ITEMS = 1000;
/// Far more than the sample's state ever holds in one list. Finding in a list takes time that grows with it, so a list
/// that requests can grow is bounded too.
inline constexpr int MOST_KEPT = 2000;

// Pages send most numbers as texts, so templates read values loosely, unlike the pages themselves.

/// False are: nothing, false, 0, the empty text and the empty list.
bool isTrue(const Value& value);
/// 0 for what is no number.
std::int64_t toInteger(const Value& value);
/// Whether the two read the same as texts.
bool isAlike(const Value& a, const Value& b);
/// Nothing counts as the empty list; any other value that is no list raises an `ExpressionError`.
Array toList(const Value& value);

/// The result of a built-in function, unless there is none of that name.
std::optional<Value> callFunction(std::string_view name, const Array& arguments);

}  // namespace kovira::sample
