/*
 * Switches one button between inviting and completing. Each public setter writes the icon's
 * visibility, the text and the active state anew, so they may follow each other in any order.
 */
#include "pages/common/avatar_picker/permission_complete_button.h"

#include "pages/common/theme.h"

namespace kovira {

PermissionCompleteButton::PermissionCompleteButton() : PermissionCompleteButton(HStack()) {}

// The stack comes in as a parameter so that it can be handed to the base and still be filled here.
PermissionCompleteButton::PermissionCompleteButton(HStack backView) : Styled(backView) {
    backView.add(iconImageView_, completeLabel_)
        .spacing(5)
        .alignChildren(Center)
        .size(MatchParent, 60)
        .marginSides(SIDE_MARGIN)
        .radius(15);
    setCanComplete(false);
}

void PermissionCompleteButton::setEmpty() {
    iconImageView_.gone();
    completeLabel_.text("去邀请");
    setActive(true);
}

void PermissionCompleteButton::setCanComplete(bool canComplete) {
    // Brings the icon back after `setEmpty` has removed it.
    iconImageView_.gone(false).url(
        hostImage(canComplete ? "/s1/u/cfcjefjej/icon_ok_black@3x.png" : "/s1/u/cfcjefjej/icon_ok_grey@3x.png"));
    completeLabel_.text("完成");
    setActive(canComplete);
}

void PermissionCompleteButton::setActive(bool isActive) {
    completeLabel_.color(isActive ? BLACK : TEXT_DISABLED);
    background(isActive ? ACCENT : OUTLINE).enabled(isActive);
}

}  // namespace kovira
