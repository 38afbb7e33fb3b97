/*
 * Shows one friend in the grid of possible co-raisers: `init` lays the views out, and `setData`
 * fills them from a record.
 */
#include "pages/activities/pet/user_cell.h"

namespace kovira::activities::pet {

void UserCell::init(Cell cell, double width, double marginBottom) {
    selectView_
        .add(View().size(85, 85).round().background(BLACK.withAlpha(0.4)),
             Image(hostImage("/s1/u/ehbehgfg/ic_select_parent.png")).size(27, 27))
        .alignChildren(Center)
        .size(100, 100)
        .round()
        .border(3, ACCENT);
    cell.add(contentView_.add(ZStack{ivAvatar_, selectView_}, tvName_.margins(8, 8, 0, 8))
                 .alignChildren(CenterHorizontal)
                 .width(width)
                 .marginBottom(marginBottom));
}

void UserCell::setData(const Map& partner) {
    ivAvatar_.url(partner.text("avatar"));
    tvName_.text(partner.text("userName"));
    // Having a pet outweighs the mark: a record with `localSelect` 1 and `hasPet` 1 shows no tick.
    selectView_.hidden(!isChosen(partner) || hasPet(partner));
    // Both cases are set, so a cell filled again loses the former friend's dimming.
    contentView_.opacity(hasPet(partner) ? 0.3 : 1);
}

}  // namespace kovira::activities::pet
