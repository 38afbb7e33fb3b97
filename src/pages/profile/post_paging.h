#pragma once

#include <string>

#include "host/value/value.h"

namespace kovira::profile {

/// How far a list of posts has got.
struct PostPaging {
    /// The position after a page that was asked for with `cursor`. A page that is empty, or does not move the cursor,
    /// is the last one whatever it says: asking on would never end.
    static PostPaging after(const Map& page, const std::string& cursor) {
        const std::string next = page.text("nextPageParams");
        return {next, page.integer("remain") == 1 && next != cursor && !page.array("list").empty()};
    }

    std::string nextPageParams;
    bool remain = false;
};

}  // namespace kovira::profile
