#pragma once

#include <optional>

#include "host/view/geometry.h"

namespace kovira {

enum class Platform { IOS, Android };

/// No phone's screen is narrower, and the pages and the native alerts are built to fit this width.
inline constexpr int NARROWEST_SCREEN_WIDTH = 320;

/// The phone, as pages may ask about it.
struct Device {
    /// A phone of the platform with a screen of that size, and the system bars that such a phone has.
    static Device of(Platform platform, Size screen = {390, 844});

    /// The screen's width, or the caller's own default on a host that does not tell.
    double screenWidth(double fallback) const { return screenSize ? screenSize->width : fallback; }
    double screenHeight(double fallback) const { return screenSize ? screenSize->height : fallback; }

    Platform platform = Platform::IOS;
    std::optional<Size> screenSize;
    double statusBarHeight = 0;
    /// The height of a page's title bar, below the status bar.
    double navigationBarHeight = 0;
    /// The safe-area inset at the bottom.
    double homeIndicatorHeight = 0;
};

}  // namespace kovira
