#pragma once

// The events that cross from one subsystem to another, or come to several from the native app. The host's own,
// `CLOSE_DIALOG_FRAGMENT` and `ANDROID_CONFIG_CHANGE`, come with its event bus.

namespace kovira {

// A relation has changed.

inline constexpr const char* ACCEPT_FRIEND_REQUEST = "accept_friend_request";
inline constexpr const char* REFUSE_FRIEND_REQUEST = "refuse_friend_request";
inline constexpr const char* SEND_REQUEST_SUCCESS = "send_request_success";
inline constexpr const char* SEND_INVITE_SUCCESS = "SEND_INVITE_SUCCESS";
inline constexpr const char* REFRESH_FRIEND_LIST = "REFRESH_FRIEND_LIST";
inline constexpr const char* PROFILE_DELETE_FRIEND = "PROFILE_DELETE_FRIEND";
/// Carries `remoteId` and the new `remark`, which is empty when it was cleared.
inline constexpr const char* USER_INFORMATION_UPDATE_REMARK = "USER_INFORMATION_UPDATE_REMARK";

// Share codes.

inline constexpr const char* SHARE_CODE_CLICK = "SHARE_CODE_CLICK";
/// Asks the native app to look for a copied share code.
inline constexpr const char* KOVIRA_PARSE_CODE = "KOVIRA_PARSE_CODE";

// The signed-in user has changed.

/// The cached profile already holds the change.
inline constexpr const char* USER_INFORMATION_UPDATE_COMPLETE = "USER_INFORMATION_UPDATE_COMPLETE";
/// From the native app, with the new avatar's `url` and `filename`.
inline constexpr const char* USER_AVATAR_UPLOAD_COMPLETE = "USER_AVATAR_UPLOAD_COMPLETE";
inline constexpr const char* SCHOOL_UPDATE_COMPLETE = "SCHOOL_UPDATE_COMPLETE";

// A post has changed.

inline constexpr const char* VISIBLE_PERMISSIONS_COMPLETE = "VISIBLE_PERMISSIONS_COMPLETE";

}  // namespace kovira
