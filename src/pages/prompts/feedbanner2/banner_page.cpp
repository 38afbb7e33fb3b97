/*
 * Shows an activity as one picture under an author line. build lays out the member views once, and
 * each setData stores the new map and refreshes them. A tap on the picture opens the route in
 * goto_desc, while the close icon asks through CardDismissal.
 */
#include "pages/prompts/feedbanner2/banner_page.h"

#include "pages/common/value_or.h"

namespace kovira::prompts::feedbanner2 {

void BannerPage::build() {
    HStack header{avatarView_, nameLabel_.marginLeft(9).height(AVATAR_SIDE)};
    header.alignChildren(Bottom | CenterHorizontal).size(MatchParent, headerHeight()).marginSides(SIDE_MARGIN);

    imageView_.fillParent().onTap([this] { handleGoto(); });
    const Image closeView = cardCloseIcon().onTap([this] { handleClose(); });
    ZStack card = cardFrame(screenSize(context_).width).add(imageView_, closeView);

    context_.window().add(VStack{header, card.marginTop(10)}.fillParent());
}

void BannerPage::setData(const Map& data) {
    itemModel_ = data;
    avatarView_.url(data.text("avatar"));
    nameLabel_.text(data.text("username"));
    imageView_.url(data.text("image"));
}

double BannerPage::headerHeight() const {
    // On iOS the status bar comes on top: a bar of 47 gives 53 + 26 + 60 = 139, against 79
    // elsewhere.
    return 53 + AVATAR_SIDE + (context_.isIOS() ? context_.device().statusBarHeight + 13 : 0);
}

bool BannerPage::hasType() const {
    // A missing type and an empty one count alike.
    return valueOr(itemModel_, "type", "") != "";
}

Map BannerPage::logFields() const {
    // Fills in empty values, so that both keys are there even if the data lacks them.
    return {{"logId", valueOr(itemModel_, "logId", "")}, {"logMap", valueOr(itemModel_, "logMap", Map())}};
}

void BannerPage::handleGoto() {
    // Only the usage event depends on the type; the route opens either way.
    if (hasType()) context_.track("feed_activity_goto_click", logFields());
    context_.navigator().open(Route::parse(itemModel_.text("goto_desc")));
}

void BannerPage::handleClose() {
    if (!hasType()) return;
    const auto feedItem = [this] {
        // Evaluated when the user confirms, from the data stored by then. A missing position
        // becomes -1.
        return Map{{"position", valueOr(itemModel_, "position", -1)}, {"feedId", valueOr(itemModel_, "feedId", "")}};
    };
    const CardDismissal dismissal{.logFields = logFields(), .defaultMessage = "今日不再展示", .feedItem = feedItem};
    dismissal.ask(context_, itemModel_);
}

}  // namespace kovira::prompts::feedbanner2
