/*
 * Lays out an activity card in three stacked parts: an author line, the card with its pictures and
 * texts, and a row that leads further. build puts the member views into the window once; after
 * that, setData changes those same views, hides some of those the data has nothing for and makes
 * new dots. Taps read the data stored last and open its routes. Closing goes through
 * CardDismissal, which asks the user first.
 */
#include "pages/prompts/feedbanner/ads/banner_page.h"

namespace kovira::prompts::feedbanner {
namespace {

/// Between the card's edges and what is written on it.
constexpr double INSET = 20;
constexpr double PICTURE_INSET = 5;

// The fallback also covers text that is present but does not parse as a colour.
Color colorOf(const Map& map, std::string_view key, Color fallback) {
    return Color::fromHex(map.text(key)).value_or(fallback);
}

}  // namespace

void BannerPage::build() {
    const Size screen = screenSize(context_);
    // A fifth of what the navigation bar leaves of the screen: with a height of 844 and a bar of
    // 88, 0.2 * 756 gives about 151.
    const double headerHeight = 0.2 * (screen.height - context_.device().navigationBarHeight);
    context_.window().add(VStack{buildHeader(headerHeight), buildCard(screen.width), buildFooter()}.fillParent());
    // Ties the dots to the pager's page changes, once. The dots themselves are made in setData,
    // when the number of pictures is known.
    indicator_.setup(banner_.pager());
}

View BannerPage::buildHeader(double height) {
    return ZStack{
        HStack{avatarView_, nameView_.marginLeft(8)}.alignChildren(CenterVertical).gravity(Bottom | CenterHorizontal)}
        .size(MatchParent, height)
        .padding(0, INSET, 16, INSET);
}

View BannerPage::buildCard(double screenWidth) {
    // The card is 25 narrower than the screen and the pictures keep 5 from it on both sides, 35 in
    // all: a width of 390 gives pictures of 355 in a card of 365.
    banner_.build(screenWidth - 35);
    // The shade ends where the pictures do. For a screen width w the card is 1.2 * (w - 25) high
    // and the pictures reach down to 5 + (w - 35), which leaves exactly 0.2 * w below them. A
    // change to the card's proportions or the insets has to be carried over to this factor.
    return cardView_.add(banner_.pager().margins(PICTURE_INSET, PICTURE_INSET, 0, PICTURE_INSET),
                         shade_.size(MatchParent, 0.36 * screenWidth).gravity(Bottom).marginBottom(0.2 * screenWidth),
                         cardCloseIcon().onTap([this] { handleCancel(); }), buildTextBlock());
}

View BannerPage::buildTextBlock() {
    gotoButton_.onTap([this] { handleJoin(); });
    descButton_.onTap([this] { open(itemModel_.text("goto_desc")); });
    // Standing on the card's bottom, the block reaches up to the close icon at most, whose corner its tag line's dots
    // would cover: the title and the description give up lines to the tag line and the buttons, the longer first.
    return VStack{
        HStack{tagView_.weight(1), indicator_.root().minWidth(100).alignChildren(Right)}
            .alignChildren(CenterVertical)
            .width(MatchParent)
            .priority(1),
        titleLabel_.marginRight(60), subtitleLabel_.margins(5, 60, 0, 0),
        ZStack{gotoButton_.marginRight(50), descButton_.gravity(Right)}.width(MatchParent).marginTop(INSET).priority(1)}
        .longestGivesFirst()
        .width(MatchParent)
        .gravity(Bottom)
        .marginTop(CARD_CLOSE_INSET + CARD_CLOSE_SIZE)
        .padding(0, INSET, INSET, INSET);
}

View BannerPage::buildFooter() {
    return navFooter_.add(moreTitleLabel_, navRightButton_.marginLeft(4).priority(1))
        .alignChildren(CenterVertical)
        .gravity(CenterHorizontal)
        .padding(INSET, INSET, INSET, INSET)
        .onTap([this] { handleMore(); });
}

void BannerPage::setData(const Map& data) {
    itemModel_ = data;
    setColor(data);
    for (const char* key : {"logId", "logMap"}) {
        if (data.has(key)) logMap_.put(key, data.get(key));
    }

    avatarView_.url(data.text("avatar"));
    nameView_.text(data.text("username"));
    tagView_.text(data.text("tag"));
    titleLabel_.text(data.text("title"));
    subtitleLabel_.text(data.text("desc"));

    const Map button = data.map("button");
    // The title decides: a button without one is hidden, even if it brings colours.
    gotoButton_.text(button.text("title")).gone(!button.has("title"));
    descButton_.gone(!data.has("goto_desc"));

    const Map more = data.map("more");
    navFooter_.gone(!data.has("more"));
    moreTitleLabel_.text(more.text("title"));
    navRightButton_.gone(!more.has("goto"));

    const Array images = data.array("images");
    // Both calls go back to page 1, the pager by scrolling and the dots by marking the first, so
    // they agree after each update.
    banner_.setData(images);
    indicator_.build(images.size());
}

// A group of colours changes only if its key is present. Otherwise the views keep what they have,
// which may come from earlier data rather than from the initial style.
void BannerPage::setColor(const Map& data) {
    if (data.has("textColor")) {
        // The loop works on copies, so it relies on a Label being a handle: the copy's colour has
        // to reach the label on the card.
        for (Label label : {tagView_, titleLabel_, subtitleLabel_}) {
            label.color(colorOf(data, "textColor", BLACK));
        }
    }
    if (data.has("bgColor")) {
        cardView_.background(colorOf(data, "bgColor", WHITE));
        // The gradient counts only together with bgColor, and only with both ends present. An end
        // that does not parse becomes clear white.
        if (const Map gradient = data.map("gradient"); gradient.has("startColorStr") && gradient.has("endColorStr")) {
            const Color clear = WHITE.withAlpha(0);
            shade_.gradient(colorOf(gradient, "startColorStr", clear), colorOf(gradient, "endColorStr", clear),
                            Direction::BottomToTop);
        }
    }
    if (data.has("button")) {
        const Map button = data.map("button");
        gotoButton_.color(colorOf(button, "textColor", WHITE)).background(colorOf(button, "bgColor", BLACK));
    }
}

void BannerPage::open(const std::string& routeText) {
    context_.navigator().open(Route::parse(routeText));
}

void BannerPage::handleJoin() {
    context_.track("feed_activity_join_click", logMap_);
    open(itemModel_.text("goto"));
}

void BannerPage::handleMore() {
    context_.track("feed_activity_joined_click", logMap_);
    open(itemModel_.map("more").text("goto"));
}

void BannerPage::handleCancel() {
    // The type is what the dismissal reports to the server. Without it the tap neither logs nor
    // asks.
    if (!itemModel_.has("type")) return;
    // Reads itemModel_ when it is called, not here, so an update that arrives while the alert is
    // open counts. It holds the page's address, so the page has to outlive the alert.
    const auto feedItem = [this] {
        return Map().put("position", itemModel_.get("position")).put("feedId", itemModel_.get("feedId"));
    };
    const CardDismissal dismissal{.logFields = logMap_, .defaultMessage = "今日不在展示", .feedItem = feedItem};
    dismissal.ask(context_, itemModel_);
}

}  // namespace kovira::prompts::feedbanner
