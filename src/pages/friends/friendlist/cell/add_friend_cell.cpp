/*
 * Lays out a fixed row for a free slot, so fillData takes no data and sets just the tap. The tap
 * covers the whole row; the button in it has none of its own, and a touch there is meant for the
 * row.
 */
#include "pages/friends/friendlist/cell/add_friend_cell.h"

#include "pages/common/avatar.h"
#include "pages/friends/friendlist/cell/invite_cell.h"

namespace kovira::friends::friendlist {

void AddFriendCell::init(Cell cell) {
    cell.add(contentView_
                 .add(Avatar(50).url(hostImage("/s1/u/ehbehgfg/ic_add_friend.png")),
                      Label("待添加").font(ROW_TITLE).color(TEXT_FAINT).weight(1).marginSides(12),
                      accentButton("立即添加").font(14).size(84, 40))
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 60)
                 .margins(0, SIDE_MARGIN, 25, SIDE_MARGIN));
}

void AddFriendCell::fillData() {
    contentView_.onTap([this] {
        showInviteDialog(context_, "friend_page_bottom");
        context_.track("add_friend_clk");
    });
}

}  // namespace kovira::friends::friendlist
