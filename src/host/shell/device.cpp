/*
 * Fills in a phone's system bars from its platform and, on iOS, its screen's proportions.
 */
#include "host/shell/device.h"

namespace kovira {

Device Device::of(Platform platform, Size screen) {
    if (platform == Platform::Android) {
        return {.platform = platform, .screenSize = screen, .statusBarHeight = 28, .navigationBarHeight = 48};
    }
    // 390 by 844 passes, since 844 >= 780; 375 by 667 does not.
    const bool hasNotch = screen.height >= 2 * screen.width;
    return {.platform = platform,
            .screenSize = screen,
            .statusBarHeight = hasNotch ? 47.0 : 20.0,
            .navigationBarHeight = 44,
            .homeIndicatorHeight = hasNotch ? 34.0 : 0.0};
}

}  // namespace kovira
