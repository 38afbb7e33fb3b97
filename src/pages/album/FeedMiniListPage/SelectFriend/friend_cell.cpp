#include "pages/album/FeedMiniListPage/SelectFriend/friend_cell.h"

namespace kovira::album::feedminilistpage {

void FriendCell::build(Cell cell) {
    cell.add(HStack{avatar_, name_.weight(1).marginSides(SIDE_MARGIN), select_}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 60)
                 .marginSides(20));
}

void FriendCell::fillData(const Map& record) {
    const Map user = record.map("userinfo");
    const bool isSelect = record.boolean(KEY_IS_SELECT);
    avatar_.url(user.text("avatar")).ring(isSelect ? ACCENT : OUTLINE);
    name_.text(user.text("name"));
    select_.url(hostImage(isSelect ? "/s1/u/bcajcjihj/item_select.png" : "/s1/u/bcajcjihj/item_unselect.png"));
}

}  // namespace kovira::album::feedminilistpage
