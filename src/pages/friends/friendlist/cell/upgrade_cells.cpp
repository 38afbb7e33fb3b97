#include "pages/friends/friendlist/cell/upgrade_cells.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "pages/friends/friendlist/cell/invite_cell.h"
#include "pages/friends/upgrade_flow.h"

namespace kovira::friends::friendlist {
namespace {

/// The card of both banners: a title line over a description line, then a link and its arrow. The card keeps its
/// height, so each line is cut with "…" rather than wrapped.
HStack bannerCard(const Label& title, const Label& description, const Label& link, std::string_view arrowPath) {
    return HStack{VStack{title, description}.spacing(4).weight(1).marginRight(6), link,
                  Image(hostImage(arrowPath)).size(22, 22)}
        .alignChildren(CenterVertical)
        .size(MatchParent, 75)
        .margins(0, SIDE_MARGIN, 20, SIDE_MARGIN)
        .padding(0, 10, 0, 14)
        .radius(CARD_RADIUS);
}

std::string convertToHHMMSS(std::int64_t seconds) {
    std::ostringstream text;
    text << std::setfill('0') << std::setw(2) << seconds / 3600 << ':' << std::setw(2) << seconds % 3600 / 60 << ':'
         << std::setw(2) << seconds % 60;
    return text.str();
}

}  // namespace

std::int64_t secondsLeftOf(const Map& upgrade) {
    // Far beyond any count-down, and still an integer.
    constexpr double LIMIT = 1e15;
    // Rounded down, so that a count a little below zero stays below zero and shows the end.
    return static_cast<std::int64_t>(std::clamp(std::floor(upgrade.number("secondsLeft")), -LIMIT, LIMIT));
}

void UnactiveUpgradeCell::init(Cell cell, const std::function<void()>& onTap) {
    cell.add(bannerCard(titleView_, descView_, btnTextView_, "/s1/u/ehbehgfg/icon_right_arrow.png")
                 .addBehind(Image(hostImage("/s1/u/ehbehgfg/icon_unactive_tiny.png")).size(50, 50).marginRight(10))
                 .background(FILL)
                 .onTap(onTap));
}

void UnactiveUpgradeCell::fillData(const Map& row) {
    titleView_.text(row.text("title"));
    descView_.text(row.text("subtitle"));
    btnTextView_.text(row.text("clickText"));
}

void ActiveUpgradeCell::init(Cell cell) {
    cell.add(bannerCard(titleView_, descView_, btnTextView_, "/s1/u/ehbehgfg/icon_active_arrow.png")
                 .background(ACCENT.withAlpha(0.14))
                 .onTap([this] { showInviteDialog(context_, SOURCE_FRIEND_UPDATE); }));
}

void ActiveUpgradeCell::fillData(const Map& row) {
    data_ = row;
    titleView_.text(row.text("title"));
    btnTextView_.text(row.text("clickText"));
    updateDesc();
}

void ActiveUpgradeCell::updateTime(std::int64_t secondsLeft) {
    data_.put("secondsLeft", secondsLeft);
}

void ActiveUpgradeCell::updateDesc() {
    const std::int64_t secondsLeft = secondsLeftOf(data_);
    descView_.text(secondsLeft >= 0 ? data_.text("subtitle") + convertToHHMMSS(secondsLeft) : data_.text("endText"));
}

}  // namespace kovira::friends::friendlist
