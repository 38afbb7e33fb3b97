#pragma once

#include <string_view>

#include "host/shell/route.h"

namespace kovira::schools {

inline constexpr const char* SCHOOL_SEARCH_PAGE = "KVSchoolSearchPage";

inline Route schoolSearchRoute(std::string_view source) {
    return {SCHOOL_SEARCH_PAGE, {{"source", source}}};
}

/// The prompt to make one's posts public. Its content comes with the reply to a saved school.
inline Route feedPublicRoute(const Map& content) {
    return {"FeedPublicPage", {{"extraInitMap", content}, {"showImmediately", "1"}}};
}

}  // namespace kovira::schools
