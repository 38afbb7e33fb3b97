#pragma once

#include <concepts>
#include <vector>

#include "host/value/value.h"

namespace kovira::nuv {

/// Writes a line to the debug console: the standard error stream, and only while `KOVIRA_DEBUG` is set.
void println(const Value& value);

/// Writes a table's contents as one line. An element that is no host value shows as "object".
template <class T>
void println(const std::vector<T>& table) {
    kovira::Array shown;
    for ([[maybe_unused]] const T& element : table) {
        if constexpr (std::convertible_to<T, Value>) {
            shown.add(element);
        } else {
            shown.add("object");
        }
    }
    println(shown);
}

}  // namespace kovira::nuv
