#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/value/value.h"

// Requests and usage events carry several ids as one text, with commas between them.

namespace kovira {

/// The text under the key of each record, or only of those that are wanted. A missing id is empty.
std::vector<std::string> idsOf(const std::vector<Map>& records, std::string_view key,
                               const std::function<bool(const Map&)>& isWanted = {});

/// An empty id keeps its place: "7,,9".
std::string joinIds(const std::vector<std::string>& ids);
/// An empty id is left out: "7,9".
std::string joinNonEmptyIds(std::vector<std::string> ids);

}  // namespace kovira
