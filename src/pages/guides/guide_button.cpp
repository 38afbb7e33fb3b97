/*
 * Styles the accent button for the foot of a guide; the callers add the tap handler.
 */
#include "pages/guides/guide_button.h"

#include "pages/common/theme.h"

namespace kovira::guides {

Label guideButton(std::string_view title) {
    return accentButton(title)
        .font(STRONG)
        .radius(BUTTON_RADIUS)
        .size(MatchParent, BUTTON_HEIGHT)
        .marginSides(SIDE_MARGIN);
}

}  // namespace kovira::guides
