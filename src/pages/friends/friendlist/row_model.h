#pragma once

namespace kovira::friends::friendlist {

// Every row of the friends page is a map. The server's entries are shown as they came, with their type put in, so a
// change to a row is a change to the reply that the page keeps.

inline constexpr const char* KEY_USE_ID = "useId";

inline constexpr const char* CELL_TYPE_TITLE = "cell_type_title";
inline constexpr const char* CELL_TYPE_INVITE_CODE = "cell_type_invite_code";
inline constexpr const char* CELL_TYPE_APPLICANT = "cell_type_applicant";
inline constexpr const char* CELL_TYPE_UNACTIVE_UPGRADE = "cell_type_unactive_upgrade";
inline constexpr const char* CELL_TYPE_ACTIVE_UPGRADE = "cell_type_active_upgrade";
inline constexpr const char* CELL_TYPE_FRIEND = "cell_type_friend";
inline constexpr const char* CELL_TYPE_ADD_FRIEND = "cell_type_add_friend";
inline constexpr const char* CELL_TYPE_RECOMMEND = "cell_type_recommend";

// A row's `theme`, not its section, decides what its buttons do.

inline constexpr const char* THEME_INVITE = "invite";
inline constexpr const char* THEME_RECOMMEND = "recommend";
inline constexpr const char* THEME_CONTACT_INDEX = "contactIndex";
inline constexpr const char* THEME_ADD_FRIEND = "add_friend";

}  // namespace kovira::friends::friendlist
