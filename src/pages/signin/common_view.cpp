/*
 * Fits the sign-in pages' outer margins to phones with and without a notch, and styles their main
 * button.
 */
#include "pages/signin/common_view.h"

#include "pages/common/page_frame.h"
#include "pages/common/theme.h"

namespace kovira::signin {

double topGap(Context& context, double onIPhoneX) {
    // With a top safe area of 20 the margin is 35; on a notched phone the caller's value is used
    // as it stands.
    return isIPhoneX(context) ? onIPhoneX : context.window().safeArea().top + 15;
}

double bottomGap(const Context& context) {
    return isIPhoneX(context) ? 40 : 20;
}

bool isShortScreen(const Context& context) {
    constexpr double ROOMY_HEIGHT = 667;
    // An unknown height reads as 667 and so does not count as short.
    return context.device().screenHeight(ROOMY_HEIGHT) < ROOMY_HEIGHT;
}

Label mainButton(std::string_view title) {
    return accentButton(title)
        .font(16)
        .size(MatchParent, MAIN_BUTTON_HEIGHT)
        .marginSides(SIDE_MARGIN)
        .radius(CORNER_RADIUS);
}

}  // namespace kovira::signin
