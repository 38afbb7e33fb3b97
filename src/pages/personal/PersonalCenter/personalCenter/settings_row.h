#pragma once

#include <string>

namespace kovira::personal::personalcenter::home {

enum class CellType {
    Line,
    EditInformation,
    InstallWidget,
    WidgetNotUpdate,
    NormalSetting,
    UserAggrement,
    Privacy,
    Version,
    TestFlight,
    ProductRecommendations,
    ClearCache,
    ZylDebug,
    ClearAlert,
    LogOutAction,
};

/// One row of the settings home.
struct SettingsRow {
    CellType cellType = CellType::Line;
    std::string title;
    /// The icon's path on the image host, if the row has one.
    std::string image;
    /// The value at the right of the version's and the cache's row.
    std::string subtitle;
    /// Whether the red dot shows.
    bool showGuide = false;
    /// The public beta's link.
    std::string urlStr;
};

}  // namespace kovira::personal::personalcenter::home
