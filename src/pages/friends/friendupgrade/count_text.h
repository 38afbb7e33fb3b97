#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira::friends::friendupgrade {

/// A count as the analytics of the upgrade pages take it: the number as it came, a whole one with every digit, and "0"
/// where there is no number.
inline std::string countText(const Map& data, std::string_view key) {
    const Value count = data.get(key);
    return count.asNumber() ? count.toText() : "0";
}

}  // namespace kovira::friends::friendupgrade
