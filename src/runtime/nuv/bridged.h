#pragma once

#include <optional>

#include "host/value/value.h"
#include "runtime/nuv/tuples.h"

namespace kovira::nuv {

/// The step of a counting loop over a host list, which starts from index 0: the next index and its element, or nothing
/// at the end.
inline std::optional<Pair<int, Value>> loopOnList(const kovira::Array& list, int index) {
    if (index >= list.size()) return std::nullopt;
    return Pair<int, Value>{index + 1, list.get(index + 1)};
}

}  // namespace kovira::nuv
