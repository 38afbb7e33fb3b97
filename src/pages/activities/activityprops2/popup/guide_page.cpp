#include "pages/activities/activityprops2/popup/guide_page.h"

#include <cmath>

#include "pages/common/pop_show.h"

namespace kovira::activities::activityprops2 {
namespace {

/// So many icons fill the card.
constexpr int ICONS_PER_ROW = 4;
constexpr double ICON_GAP = 14;

}  // namespace

void GuidePage::build() {
    reportPopShow(context_, "activityProp", {{"extra", input_.text("showTransfer")}});
    // The card stands at the foot of the screen; its top margin is only the bound of its room.
    const Insets safeArea = context_.window().safeArea();
    show("Kovira魔法部整改完成啦", buildSubTitle(), buildProps(), Animation::Default)
        .gravity(Bottom)
        .margins(safeArea.top + SIDE_MARGIN, SIDE_MARGIN, safeArea.bottom + SIDE_MARGIN, SIDE_MARGIN);
}

View GuidePage::buildSubTitle() const {
    const std::string found = "发现了" + std::to_string(input_.array("icons").size()) + "个新魔法，快去学习吧～";
    return newNote(input_.text("subTitle", found)).lines(0).marginTop(8);
}

View GuidePage::buildProps() const {
    const Array props = input_.array("props");
    HStack row;
    for (const Map& prop : props.maps()) {
        row.add(getIconView(prop));
    }
    return row.spacing(ICON_GAP).marginTop(24).gone(props.empty());
}

View GuidePage::getIconView(const Map& prop) const {
    // The card keeps the side margin both outside and inside.
    const double room = std::floor(context_.device().screenWidth(400)) - 4 * SIDE_MARGIN;
    const double side = (room - (ICONS_PER_ROW - 1) * ICON_GAP) / ICONS_PER_ROW;
    return VStack{Image(prop.text("image")).size(side, side).radius(15),
                  newNote(prop.text("text")).font(12).width(side).marginTop(8)};
}

}  // namespace kovira::activities::activityprops2
