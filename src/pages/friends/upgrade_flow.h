#pragma once

namespace kovira::friends {

// What the friends page and the upgrade pages agree on.

/// The log source of an invitation that the friend-slot upgrade led to.
inline constexpr const char* SOURCE_FRIEND_UPDATE = "friend_update";

/// Asks the friends page to open the invite sheet when it first shows.
inline constexpr const char* ACTION_FROM_UPGRADE_SHOW_CODE_DIALOG = "action_from_upgrade_show_code_dialog";

}  // namespace kovira::friends
