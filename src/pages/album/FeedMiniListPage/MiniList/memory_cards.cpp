/*
 * Draws the cards of the memory strip, one that starts a new memory and one for each existing
 * memory, both in the same rounded frame made by `card`. The create card is complete once built,
 * while a memory's card is filled again for each record.
 */
#include "pages/album/FeedMiniListPage/MiniList/memory_cards.h"

#include <algorithm>

#include "pages/common/avatar.h"
#include "pages/common/signed_in_user.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr double CORNER_RADIUS = 12;

constexpr double AVATAR_SIDE = 24;
constexpr double AVATAR_OVERLAP = 9;
/// The last place stands for all further friends.
constexpr int AVATAR_PLACES = 3;

ZStack card(ZStack content) {
    // The slot of 125 less 5 on each side gives a card 115 wide. Clipping lets a background
    // picture that fills the card keep its round corners.
    return content.size(CARD_SLOT.width - 2 * CARD_MARGIN, CARD_SLOT.height)
        .marginSides(CARD_MARGIN)
        .background(FILL)
        .radius(CORNER_RADIUS)
        .clips();
}

}  // namespace

void MiniListCreateVideoCell::build(Cell cell) {
    cell.add(card({createAvatarView().gravity(CenterHorizontal).marginTop(24),
                   Label("创建回忆").font(14).bold().gravity(CenterHorizontal | Bottom).marginBottom(20)}));
}

View MiniListCreateVideoCell::createAvatarView() const {
    const std::string avatar = signedInUser(context_).avatar;
    return ZStack{roundImage(70).url(avatar.empty() ? hostImage("/s1/u/hfbahhidf/img_default_avatar@3x.png") : avatar),
                  Image(hostImage("/s1/u/ffdjfcjaj/icon_memory_create.png")).size(24, 24).gravity(Right | Bottom)};
}

void MiniListVideoCell::build(Cell cell) {
    cell.add(card({bgImage_.fillParent(),
                   contentImage_.size(93, 93).radius(CORNER_RADIUS).gravity(CenterHorizontal).marginTop(11),
                   avatars_.gravity(CenterHorizontal | Bottom).marginBottom(11)}));
}

void MiniListVideoCell::setData(const Map& memory) {
    bgImage_.url(memory.text("paper"));
    contentImage_.url(memory.text("first_feed_img"));

    const Array avatars = memory.array("friendsAvatars");
    // The cell is reused, so the last memory's avatars have to go first.
    avatars_.removeAll().gone(avatars.empty());
    for (int place = 1; place <= std::min(avatars.size(), AVATAR_PLACES); ++place) {
        if (avatars.text(place).empty()) continue;
        // With three or more friends, the third place shows the "more" picture: five friends
        // appear as two avatars and that picture.
        const std::string url =
            place == AVATAR_PLACES ? hostImage("/s1/u/ffdjfcjaj/icon_memory_avatar_more@3x.png") : avatars.text(place);
        // Places start 24 - 9 = 15 apart, at 0, 15 and 30, each tucked behind the one before. The
        // margin follows the place, so a skipped avatar leaves its room free.
        avatars_.addBehind(roundImage(AVATAR_SIDE).url(url).marginLeft((AVATAR_SIDE - AVATAR_OVERLAP) * (place - 1)));
    }
}

}  // namespace kovira::album::feedminilistpage
