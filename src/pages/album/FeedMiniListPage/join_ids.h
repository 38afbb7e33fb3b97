#pragma once

#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira::album::feedminilistpage {

/// The ids that the records hold under the key, with commas between them. Empty ones are left out.
inline std::string joinIds(const Array& records, std::string_view key) {
    std::string ids;
    for (const Map& record : records.maps()) {
        const std::string id = record.text(key);
        if (!id.empty()) ids += ids.empty() ? id : "," + id;
    }
    return ids;
}

}  // namespace kovira::album::feedminilistpage
