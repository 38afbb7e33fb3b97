#pragma once

#include <cstdint>

namespace kovira {

/// The result code that says that the user's friend list is full.
inline constexpr std::int64_t FRIEND_FULL_CODE = 600001;

// The events by which pages tell each other that a relation has changed.

inline constexpr const char* ACCEPT_FRIEND_REQUEST = "accept_friend_request";
inline constexpr const char* REFUSE_FRIEND_REQUEST = "refuse_friend_request";
inline constexpr const char* SEND_REQUEST_SUCCESS = "send_request_success";
inline constexpr const char* SEND_INVITE_SUCCESS = "SEND_INVITE_SUCCESS";
inline constexpr const char* SHARE_CODE_CLICK = "SHARE_CODE_CLICK";
inline constexpr const char* REFRESH_FRIEND_LIST = "REFRESH_FRIEND_LIST";
inline constexpr const char* PROFILE_DELETE_FRIEND = "PROFILE_DELETE_FRIEND";
inline constexpr const char* USER_INFORMATION_UPDATE_REMARK = "USER_INFORMATION_UPDATE_REMARK";
/// Asks the native app to look for a copied share code.
inline constexpr const char* KOVIRA_PARSE_CODE = "KOVIRA_PARSE_CODE";

}  // namespace kovira
