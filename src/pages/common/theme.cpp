/*
 * Builds the shared buttons and divider; `accentButton` only recolours `plainButton`, so a change
 * to the latter's font or shape reaches both.
 */
#include "pages/common/theme.h"

namespace kovira {

Label accentButton(std::string_view title) {
    return plainButton(title).color(BLACK).background(ACCENT);
}

Label plainButton(std::string_view title) {
    return Label(title).font(BUTTON).align(Center).background(FILL).round();
}

View divider() {
    return View().size(MatchParent, 0.5).background(OUTLINE);
}

}  // namespace kovira
