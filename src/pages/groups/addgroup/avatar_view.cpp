/*
 * Draws a room's pictures in one of two ways, chosen by the invitation's source: small overlapping
 * circles in a row, or the first picture alone at full size, with a school icon for one type of
 * room. The view keeps the same height in both cases, and `setData` clears what was there before.
 */
#include "pages/groups/addgroup/avatar_view.h"

#include "pages/common/avatar.h"

namespace kovira::groups::addgroup {
namespace {

// The sources whose invitations show a row.
constexpr const char* SOURCE_SCHOOL = "school";
constexpr const char* SOURCE_NOTIFY_PULL = "notifyPull";

constexpr double GROUP_TYPE_SCHOOL = 1;

constexpr double BIG_SIDE = 120;
constexpr double SMALL_SIDE = 68;
/// From one small avatar's left edge to the next one's.
constexpr double SMALL_STEP = 50;
constexpr double RING_WIDTH = 4;

/// A round picture whose ring sets it off from what it overlaps.
View ringed(std::string_view url, double side) {
    // The ring is taken out of the given side: 68 leaves a picture of 68 - 2 * 4 = 60.
    return ZStack{roundImage(side - 2 * RING_WIDTH).url(url).gravity(Center)}
        .size(side, side)
        .round()
        .background(GROUND);
}

}  // namespace

AvatarView::AvatarView(ZStack contentView) : Styled(contentView), contentView_(contentView) {
    height(BIG_SIDE);
}

AvatarView& AvatarView::setData(std::string_view source, const Array& list, double groupType) {
    contentView_.removeAll();
    if (source == SOURCE_SCHOOL || source == SOURCE_NOTIFY_PULL) {
        showRow(list);
    } else if (!list.empty()) {
        showFirst(list, groupType == GROUP_TYPE_SCHOOL);
    }
    return *this;
}

void AvatarView::showRow(const Array& list) {
    // Three pictures take 2 * 50 + 68 = 168, with left edges at 0, 50 and 100, so neighbours
    // overlap by 18. An empty list needs its own case, as the formula would give it 18.
    width(list.empty() ? 0 : (list.size() - 1) * SMALL_STEP + SMALL_SIDE);
    for (int index = 1; index <= list.size(); ++index) {
        contentView_.add(ringed(list.text(index), SMALL_SIDE).gravity(Bottom).marginLeft((index - 1) * SMALL_STEP));
    }
}

void AvatarView::showFirst(const Array& list, bool hasSchoolIcon) {
    contentView_.width(BIG_SIDE).add(roundImage(BIG_SIDE).url(list.text(1)));
    if (!hasSchoolIcon) return;
    // The negative margins push the icon's ring 4 past the corner.
    contentView_.add(ringed(hostImage("/s1/u/ehbehgfg/ic_join_school.png"), 48)
                         .gravity(Bottom | Right)
                         .margins(0, -RING_WIDTH, -RING_WIDTH, 0));
}

}  // namespace kovira::groups::addgroup
