#pragma once

#include "pages/common/kit.h"
#include "pages/common/page_helper.h"
#include "pages/common/post_grid/post_grid_metrics.h"

namespace kovira::profile::profile {

// The values of `relation`, in a profile and in a post.
inline constexpr const char* RELATION_FRIEND = "friend";
inline constexpr const char* RELATION_SELF = "self";
inline constexpr const char* RELATION_NONE = "none";

/// A post's `visible`.
enum class Audience { Nobody = 0, OnlyMe = 1, ChosenFriends = 2, AllFriends = 3, School = 4 };

/// The API client of this bundle, which shows a failure's message even when it is empty, and hands a call without an
/// answer to its caller as a failure of its own.
inline BaseHttpHelper apiClient(Context& context) {
    return BaseHttpHelper(context, BaseHttpHelper::ToastRule::Always, BaseHttpHelper::NoAnswer::CallsBack);
}

/// The metrics and the input that the page and all its cells read. Used through `Context::instance`.
struct ProfileHelper {
    static constexpr double LIST_MARGIN = 10;
    /// How far inside the list the header card and the state cells stand.
    static constexpr double CARD_INSET = SIDE_MARGIN - LIST_MARGIN;
    static constexpr double BAR_HEIGHT = 55;
    /// The strip at the top of the sheet, above the bar and the list.
    static constexpr double TOP_SPACING = 24;
    /// The screen's height, for a host that cannot tell it.
    static constexpr double DEFAULT_SCREEN_HEIGHT = 758;

    explicit ProfileHelper(const Context& context)
        : screenWidth(context.device().screenWidth(PageHelper::DEFAULT_SCREEN_WIDTH)),
          screenHeight(context.device().screenHeight(DEFAULT_SCREEN_HEIGHT)) {}

    double screenWidth;
    double screenHeight;
    double cardWidth = screenWidth - 2 * SIDE_MARGIN;
    PostGridMetrics grid{.listViewWidth = screenWidth - 2 * LIST_MARGIN,
                         .monthCellWidth = (screenWidth - 2 * LIST_MARGIN - 1) / PostGridMetrics::COLUMNS};

    /// Whose profile this is.
    std::string userId;
    std::string source;
    // These two are used up by the first tap on the settings button.
    std::string showSettingRed;
    std::string extraInfo;
};

}  // namespace kovira::profile::profile
