#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::props {

// The sources of a cast. Anything but a transfer counts as the casting of a prop.

/// The user casts a prop onto a friend.
inline constexpr const char* TYPE_APPLY = "1";
/// The user passes the effect that is on them on to a friend.
inline constexpr const char* TYPE_TRANSFER = "2";

/// Posts to a path below "/ext2/kovira/", and shows the message of a failure before it calls back. A call without an
/// answer says "网络异常", and calls nothing.
void postOrToast(Context& context, std::string_view path, const Map& params, HttpClient::Completion completion);

/// Opens the share-code invite sheet.
void gotoSendCodePage(Context& context, std::string_view logSource);

}  // namespace kovira::activities::props
