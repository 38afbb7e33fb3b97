/*
 * Lays out one member's cell and paints it from the member's entry. build() places the views, and
 * setData() sets everything that depends on the data, for both values of each flag, so a row
 * reloaded after a tap keeps nothing of its former look.
 */
#include "pages/groups/groupinvitedialog/item_cell.h"

#include <algorithm>

namespace kovira::groups::groupinvitedialog {
namespace {

constexpr Color UNSELECTED_RING{151, 151, 151, 0.1};
constexpr double NAME_HEIGHT = 27;
constexpr double DESC_HEIGHT = 16;
/// Items grow with the screen in width only, so the avatar stops where it would push the texts out.
constexpr double MAX_AVATAR_SIDE = ItemCell::HEIGHT - NAME_HEIGHT - DESC_HEIGHT;

}  // namespace

void ItemCell::build(Cell cell, double itemWidth) {
    // The avatar is 10 narrower than the item until the cap applies: an item 110 wide gives 100,
    // one 140 wide gives 117, which is 160 - 27 - 16.
    const double side = std::min(itemWidth - 10, MAX_AVATAR_SIDE);
    cell.add(VStack{ZStack{ring_.fillParent().round(), imageView_.fillParent().margins(5, 5, 5, 5),
                           selectIcon_.gravity(Bottom | Right).margins(0, 3, 3, 0)}
                        .size(side, side),
                    name_.size(MatchParent, NAME_HEIGHT), desc_.size(MatchParent, DESC_HEIGHT)}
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
