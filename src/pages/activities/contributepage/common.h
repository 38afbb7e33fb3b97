#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::contributepage {

inline constexpr const char* BUNDLE_FOLDER = "contributepage";
inline constexpr int BUNDLE_ID = 1004000;

inline constexpr const char* CONTRIBUTE_API = "/ext2/kovira/school/activity/contribute";
inline constexpr const char* BUTTON_CLICK_API = "/ext2/kovira/school/activity/buttonClick";

inline constexpr const char* DEFAULT_INVITE_TEXT = "邀请我的朋友一起打榜";

inline constexpr double BUTTON_HEIGHT = 60;
/// From a page's lower edge up to its button.
inline constexpr double BUTTON_BOTTOM = 40;
/// Of buttons and pictures.
inline constexpr double RADIUS = 15;
/// The side of the picture of a post that is about to be entered, or just was.
inline constexpr double COVER_SIDE = 210;
/// The border of a chosen post or vote level.
inline constexpr double CHOSEN_BORDER = 3;

/// The bundle's API client. A call without an answer calls back as a reply without fields, on which the pages' loading
/// indicators rely.
inline BaseHttpHelper apiClient(Context& context) {
    return BaseHttpHelper(context, BaseHttpHelper::NoAnswer::CallsBack);
}

// These fill their parent.
Label primaryButton(std::string_view title = {});
Label secondaryButton(std::string_view title);

/// The place of a page's button, along the lower edge.
ZStack buttonSlot();

/// The parameters for `BUTTON_CLICK_API`.
Map clickReport(std::string_view type, std::string_view feedId, bool invitesFriends);

/// Tells the native app and the web pages that a post was entered.
void postContributeSuccess(Context& context);

/// The route to one of the contest's web pages. The query's values follow those that all of them take.
Route webRoute(std::string_view address, const Map& query, const Map& presentation = {{"showType", "push"}});

}  // namespace kovira::activities::contributepage
