#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::scrapingactivity {

inline constexpr const char* BUNDLE_FOLDER = "scrapingactivity";
inline constexpr int BUNDLE_ID = 1004549;

// How the card maker's two sheets answer it.
inline constexpr const char* CUSTOMTEXT_INFORMATION_UPDATE_TEXT = "CUSTOMTEXT_INFORMATION_UPDATE_TEXT";
inline constexpr const char* CONFIRM_CANCEL_SCRATCH = "confirmCancelScratch";

// Unlike the rest of the app, the activity is dark on light.
inline constexpr Color CREAM{255, 247, 232};
inline constexpr Color RED{255, 42, 0};
inline constexpr Color INK{17, 17, 17};
inline constexpr Color INK_SECONDARY = INK.withAlpha(0.55);
inline constexpr Color HAIRLINE = INK.withAlpha(0.18);
/// Stands in for an avatar that is missing or loading. It is opaque, since avatars may overlap.
inline constexpr Color AVATAR_BLANK{232, 224, 209};

/// The bundle's API client. A call without an answer calls back as a reply without fields, on which the pages' flags,
/// indicators and failure states rely. The share sheet's copy shows a failure's message even when it is empty.
inline BaseHttpHelper apiClient(Context& context,
                                BaseHttpHelper::ToastRule toastRule = BaseHttpHelper::ToastRule::UnlessEmpty) {
    return BaseHttpHelper(context, toastRule, BaseHttpHelper::NoAnswer::CallsBack);
}

/// A red capsule, for the step that a page proposes. It has no width of its own.
Label redButton(std::string_view title);
/// The little bar at the top of a sheet.
View grabBar(Color color);

/// Reports the showing of one of the activity's pop-ups, with the `popTransfer` of its input.
void popShow(Context& context);

}  // namespace kovira::activities::scrapingactivity
