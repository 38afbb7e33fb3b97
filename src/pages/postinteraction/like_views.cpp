/*
 * Lays out a like row once and refills it for each like. `layOut` fixes the views and the tap
 * handler, while `show` replaces the texts and the route which that handler reads.
 */
#include "pages/postinteraction/like_views.h"

#include "pages/common/goto_helper.h"
#include "pages/common/name_line.h"

namespace kovira::postinteraction {

void LikeRow::layOut(Cell cell, std::string_view source) {
    const HStack names = nameLine(name_, asUserTag(tvStatus_, 4, 4.5)).alignChildren(CenterVertical);
    // The handler keeps its own copy of `source`, as the view may not outlive this call, but reads
    // `avatarGoto_` at the tap, so a reused row opens the liker it now shows.
    cell.add(HStack{avatar_, VStack{names, time_.marginTop(3)}.weight(1).marginLeft(8)}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, CELL_LIKE_HEIGHT)
                 .padding(0, SIDE_MARGIN, 0, SIDE_MARGIN)
                 .onTap([this, source = std::string(source)] { gotoPersonalProfile(context_, avatarGoto_, source); }));
}

void LikeRow::show(const Map& like, std::string_view label, std::string_view timeLine) {
    const Map user = like.map("user");
    avatarGoto_ = like.text("avatarGoto");
    avatar_.url(user.text("avatar"));
    name_.text(user.text("name"));
    // Set both ways each time, or a reused row could keep a hidden chip or show an empty one.
    tvStatus_.text(label).gone(label.empty());
    time_.text(timeLine);
}

Label& asUserTag(Label& label, double sidePadding, double radius) {
    return label.font(11)
        .bold()
        .color(WHITE.withAlpha(0.7))
        .background(OUTLINE)
        .radius(radius)
        .height(18)
        .padding(0, sidePadding, 0, sidePadding)
        .marginLeft(4);
}

}  // namespace kovira::postinteraction
