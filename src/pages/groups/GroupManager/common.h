#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

inline constexpr const char* BUNDLE_FOLDER = "GroupManager";
inline constexpr int BUNDLE_ID = 1004189;
/// Without the home indicator.
inline constexpr double NOTIFY_SHEET_HEIGHT = 293;

/// What the bundle's request paths are relative to.
inline constexpr const char* BASE_PATH = "/ext2/kovira/";

/// The user has left the room `groupId`.
inline constexpr const char* QUIT_GROUP_CHAT = "GroupNotifyQuitGroupChat";
/// Somebody's role has changed.
inline constexpr const char* REFRESH_MEMBER_PAGE_DATA = "RefreshMemberPageData";

/// A request that changes something in a room, and what to tell the user when the server's reply says nothing.
struct RoomAction {
    using Completion = std::function<void(bool success, const std::string& message)>;

    /// Shows the loading indicator until the call has ended, answered or not, and then tells the completion the
    /// server's message or this action's own text. A call without an answer is a failure like any other.
    void post(Context& context, const Map& params, const Completion& completion) const;

    const char* path;
    const char* successText;
    const char* failureText = NETWORK_ERROR;
};

/// A title, and a cross that closes the page.
View navView(Context& context, std::string_view title);

}  // namespace kovira::groups::groupmanager
