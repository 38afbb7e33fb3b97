/*
 * Lays out a notification row once in `init` and refills it for each record in `fillData`. The
 * text and the post's picture share one tap action, while the avatar and the tag open routes of
 * their own. Subclasses change the bottom line through `buildBottom`.
 */
#include "pages/notifications/view/base_cell_view.h"

#include <utility>

namespace kovira::notifications {
namespace {

constexpr int FEED_TYPE_VIDEO = 2;

/// The widest that a chip grows: a long one is cut short, so that the text beside it keeps room to be read.
constexpr double CHIP_MAX_WIDTH = 96;

/// A chip after a text. It keeps its width, and the text wraps.
Label& asChip(Label& label) {
    return label.font(11)
        .bold()
        .align(Center)
        .height(18)
        .maxWidth(CHIP_MAX_WIDTH)
        .padding(0, 4, 0, 4)
        .radius(4.5)
        .marginLeft(5)
        .priority(1);
}

}  // namespace

bool isOneOrMissing(const Map& record, std::string_view status) {
    return !record.has(status) || record.integer(status) == 1;
}

Label& asPlainDesc(Label& label) {
    return label.font(16).color(WHITE).background(CLEAR).lines(0).radius(0).padding(0, 0, 0, 0).margins(2, 0, 0, 0);
}

void BaseCellView::init(Cell cell) {
    cell.add(HStack{ivAvatar_, buildTextContainer().weight(1).margins(0, 12, 0, 10),
                    feedContainer_.add(ivFeed_, ivVideo_.gravity(Center))}
                 .width(MatchParent)
                 .padding(0, SIDE_MARGIN, 25, SIDE_MARGIN));
}

// Runs from `init`, not from the constructor, so that the virtual `buildBottom` reaches the
// subclass, whose button then already exists.
View BaseCellView::buildTextContainer() {
    return textContainer_.add(HStack{tvName_, asChip(nameLabel_).marginTop(1)},
                              HStack{asPlainDesc(tvDesc_), asChip(tvDescTag_).marginTop(5)},
                              buildBottom(tvTime_).marginTop(8));
}

// Sets every part even from an empty field, or a reused row would keep what the last record left
// there.
void BaseCellView::fillData(const Map& record) {
    ivAvatar_.url(record.map("user").text("avatar")).onTap(opening(record.text("avatarGoto")));
    fillTitle(record);
    tvDesc_.text(record.text("text"));
    fillTag(record.map("tag"));
    tvTime_.text(record.text("timeDesc"));
    fillFeed(record);
}

std::function<void()> BaseCellView::opening(std::string routeText) const {
    // The text is parsed at the tap, not when the row is filled. The action holds `this`, so it
    // must not outlive the view.
    return [this, routeText = std::move(routeText)] { context_.navigator().open(Route::parse(routeText)); };
}

void BaseCellView::fillTitle(const Map& record) {
    const Map user = record.map("user");
    const std::string school = user.map("location").text("schoolName");
    const std::string label = record.text("userLabel");
    // A name A with school B reads `A · B`; without a school the name stands alone.
    tvName_.text(school.empty() ? user.text("name") : user.text("name") + " · " + school);
    nameLabel_.text(label).gone(label.empty());
}

void BaseCellView::fillTag(const Map& tag) {
    // Two defaults apply: a tag without `bgColor` gets #FFB1CB, while one whose colour text cannot
    // be read gets white. For the text colour both come to black.
    tvDescTag_.text(tag.text("text"))
        .color(Color::fromHex(tag.text("textColor", "#000000")).value_or(BLACK))
        .background(Color::fromHex(tag.text("bgColor", "#FFB1CB")).value_or(WHITE))
        .gone(tag.empty())
        .onTap(opening(tag.text("clickGoto")));
}

void BaseCellView::fillFeed(const Map& record) {
    ivFeed_.url(record.text("feedImg"));
    ivVideo_.hidden(record.integer("feedType") != FEED_TYPE_VIDEO);
    const auto onContainerClick = [this, record] {
        // Without a `feedStatus`, or with 1, the post opens; a 0 shows the toast instead.
        if (!isOneOrMissing(record, "feedStatus")) return context_.toast().show("Kovira不存在");
        context_.navigator().open(Route::parse(record.text("feedGoto")));
    };
    textContainer_.onTap(onContainerClick);
    feedContainer_.onTap(onContainerClick);
}

}  // namespace kovira::notifications
