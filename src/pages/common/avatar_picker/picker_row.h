#pragma once

#include <string>
#include <vector>

#include "host/shell/context.h"
#include "pages/common/join_ids.h"

// A picker's row is a map with a `type`, the selection key, and for a person a `userinfo`.

namespace kovira {

// The row types of the visibility picker. The kit has a picture and a name for the first three.
inline constexpr const char* PERMISSION_SCHOOL = "permission_school";
inline constexpr const char* PERMISSION_ALL = "permission_all";
inline constexpr const char* PERMISSION_ONLY_ME = "permission_only_me";
inline constexpr const char* PERMISSION_USER = "permission_user";
inline constexpr const char* PERMISSION_NO_DATA = "permission_nodata";

inline constexpr const char* IS_SELECT_KEY = "choose";

inline bool isSelectItem(const Map& row) {
    return row.integer(IS_SELECT_KEY) == 1;
}

inline void setSelectItem(Map row, bool isSelected) {
    row.put(IS_SELECT_KEY, isSelected ? 1 : 0);
}

inline std::string userIdOf(const Map& row) {
    return row.map("userinfo").text("userId");
}

/// The rows' user ids, joined by commas. A row without one is left out.
inline std::string userIdsValue(const std::vector<Map>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const Map& row : rows) {
        ids.push_back(userIdOf(row));
    }
    return joinNonEmptyIds(ids);
}

/// The device's stored flag that the user has seen the school row. Until the page sets it, that row is marked as new.
inline const char* schoolNewTipsKey(const Context& context) {
    return context.isIOS() ? "kShowedhoCanSeeSchoolNewTips" : "has_school_new_tip_show_over";
}

}  // namespace kovira
