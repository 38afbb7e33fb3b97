#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::props {

// The sources of a cast. Anything but a transfer counts as the casting of a prop.

/// The user casts a prop onto a friend.
inline constexpr const char* TYPE_APPLY = "1";
/// The user passes the effect that is on them on to a friend.
inline constexpr const char* TYPE_TRANSFER = "2";

/// The API client of the props and pet bundles. A call without an answer calls back as a reply without fields, so that
/// every page's failure path runs for it.
inline BaseHttpHelper apiClient(Context& context) {
    return BaseHttpHelper(context, BaseHttpHelper::NoAnswer::CallsBack);
}

/// Posts to a path below "/ext2/kovira/", and shows the message of a failure before it calls back, answered or not: the
/// reply's `em`, or "网络异常" where none came.
void postOrToast(Context& context, std::string_view path, const Map& params, HttpClient::Completion completion);

/// Opens the share-code invite sheet.
void gotoSendCodePage(Context& context, std::string_view logSource);

}  // namespace kovira::activities::props
