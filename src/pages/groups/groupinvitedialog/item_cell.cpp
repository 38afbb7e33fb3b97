#include "pages/groups/groupinvitedialog/item_cell.h"

namespace kovira::groups::groupinvitedialog {
namespace {

constexpr Color UNSELECTED_RING{151, 151, 151, 0.1};

}  // namespace

void ItemCell::build(Cell cell, double itemWidth) {
    const double side = itemWidth - 10;
    cell.add(VStack{ZStack{ring_.fillParent().round(), imageView_.fillParent().margins(5, 5, 5, 5),
                           selectIcon_.gravity(Bottom | Right).margins(0, 3, 3, 0)}
                        .size(side, side),
                    name_.size(MatchParent, 27), desc_.width(MatchParent)}
                 .alignChildren(CenterHorizontal)
                 .size(itemWidth, HEIGHT));
}

void ItemCell::setData(const Map& member) {
    const Map user = member.map("userinfo");
    const bool isSelect = member.boolean(KEY_IS_SELECT);
    ring_.border(2.5, isSelect ? ACCENT : UNSELECTED_RING);
    imageView_.url(user.text("avatar")).opacity(isSelect ? 1 : 0.6);
    selectIcon_.hidden(!isSelect);
    name_.text(user.text("name")).opacity(isSelect ? 0.6 : 0.3);
    desc_.hidden(!member.boolean(KEY_IS_FRIENDS));
}

}  // namespace kovira::groups::groupinvitedialog
