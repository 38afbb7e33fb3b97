/*
 * Lays out the buttons that a subclass has filled: the wide one gets the width that the 50 by 50
 * button and its margin of 10 leave, above a thin divider.
 */
#include "pages/profile/profile/cell/action_row.h"

namespace kovira::profile::profile {

View ActionRow::build() {
    constexpr double height = 50;
    constexpr double radius = 15;
    return VStack{HStack{btnEditView_.weight(1).height(height).radius(radius),
                         btnSettingView_.size(height, height).radius(radius).marginLeft(10)}
                      .width(MatchParent),
                  View().size(MatchParent, 1).background(WHITE.withAlpha(0.03)).margins(15, 0, 10, 0)}
        .width(MatchParent)
        .marginTop(30);
}

}  // namespace kovira::profile::profile
