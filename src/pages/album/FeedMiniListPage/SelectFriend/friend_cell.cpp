/*
 * Lays out one friend as picture, name and mark, and fills the row from a record whose `userinfo`
 * holds the person and whose own field holds the mark.
 */
#include "pages/album/FeedMiniListPage/SelectFriend/friend_cell.h"

#include "pages/common/app_images.h"

namespace kovira::album::feedminilistpage {

void FriendCell::build(Cell cell) {
    // A disc 60 across, in the colour of the mark, behind the 50-wide picture.
    avatar_.border(0, CLEAR);
    cell.add(HStack{avatar_, name_.weight(1).marginSides(SIDE_MARGIN), select_}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 60)
                 .marginSides(20));
}

void FriendCell::fillData(const Map& record) {
    const Map user = record.map("userinfo");
    const bool isSelect = record.boolean(KEY_IS_SELECT);
    // The disc and the icon are set for both states, since a reused row may still show another
    // friend's mark.
    avatar_.url(user.text("avatar")).background(isSelect ? ACCENT : OUTLINE);
    name_.text(user.text("name"));
    select_.url(selectIcon(isSelect));
}

}  // namespace kovira::album::feedminilistpage
