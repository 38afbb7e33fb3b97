#pragma once

namespace kovira::groups::groupmanager {

// The reuse ids of the member list.
inline constexpr const char* CELL_TYPE_HEADER = "cell_type_header";
inline constexpr const char* CELL_TYPE_TITLE = "cell_type_title";
inline constexpr const char* CELL_TYPE_GROUP_MEMBER = "cell_type_group_member";

/// Holds a row's reuse id. A person's row is the server's own record, and has none.
inline constexpr const char* REUSED_ID_KEY = "reusedIdKey";
/// Holds a title row's text.
inline constexpr const char* TITLE_KEY = "titleKey";

}  // namespace kovira::groups::groupmanager
