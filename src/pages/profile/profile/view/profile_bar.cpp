/*
 * Builds the bar at the top of the profile page and fits its right-hand button to the relation
 * between the two users. `build()` lays it out once, and `setData()` may then run for each new
 * profile, while the fading is left to the owner through `setAlpha()`.
 */
#include "pages/profile/profile/view/profile_bar.h"

#include <utility>

#include "pages/profile/profile/cell/me_info_child_cell.h"
#include "pages/profile/profile/friend_relation_helper.h"

namespace kovira::profile::profile {

View ProfileBar::build() {
    Image backBtn =
        Image(hostImage("/s1/u/ehbehgfg/ic_profile_back.png")).onTap([this] { context_.navigator().close(); });
    // The bar is 24 + 55 = 79 high and moved up by 24, and the top padding of 24 keeps its content
    // within the lower 55.
    setAlpha(0);
    // The list does not clip, so the bar's ground also covers the strip above it.
    return root_
        .add(backBtn.size(45, 45).marginLeft(SIDE_MARGIN), name_.width(MatchParent).marginSides(110).gravity(Center),
             rightBtn_.height(40).gravity(Right | CenterVertical).marginRight(SIDE_MARGIN))
        .size(MatchParent, ProfileHelper::TOP_SPACING + ProfileHelper::BAR_HEIGHT)
        .marginTop(-ProfileHelper::TOP_SPACING)
        .padding(ProfileHelper::TOP_SPACING, 0, 10, 0)
        .background(GROUND)
        .swallowTaps();
}

void ProfileBar::setData(const Map& profile) {
    name_.text(profile.map("userinfo").text("name"));

    // `canAccept()` is asked only for the relation "none", where it decides between accepting a
    // request and sending one. A relation that is neither "friend" nor "none" gets the edit
    // button.
    auto& relations = context_.instance<FriendRelationHelper>();
    const std::string relation = profile.text("relation");
    if (relation == RELATION_FRIEND) {
        showAction("已添加", Look::Passive, {});
    } else if (relation != RELATION_NONE) {
        showAction("编辑资料", Look::Passive, [this] { gotoEditInformation(context_); });
    } else if (canAccept(profile)) {
        showAction("同意申请", Look::Proposed, [&relations] { relations.accept(); });
    } else {
        showAction("添加朋友", Look::Proposed, [&relations] { relations.sendRequest(); });
    }
}

void ProfileBar::showAction(std::string_view title, Look look, std::function<void()> action) {
    const bool isProposed = look == Look::Proposed;
    rightBtn_.text(title)
        .color(isProposed ? BLACK : WHITE)
        .background(isProposed ? ACCENT : FILL)
        .onTap(std::move(action));
}

}  // namespace kovira::profile::profile
