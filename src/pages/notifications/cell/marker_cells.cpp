/*
 * Draws two rows of the notification list that hold no notification: the one that loads more and
 * the one that marks the end. In both, init() lays out the views and fillData() takes the text
 * from the item's `source` map.
 */
#include "pages/notifications/cell/marker_cells.h"

#include <utility>

namespace kovira::notifications {

void LoadMoreCell::init(Cell cell) {
    const HStack pill = HStack{tvDesc_, Image(hostImage("/s1/u/ehbehgfg/ic_arrow.png")).size(5, 5).marginLeft(6)}
                            .alignChildren(CenterVertical)
                            .height(32)
                            .padding(0, 16, 0, 16)
                            .round()
                            .border(1, WHITE.withAlpha(0.2))
                            .gravity(Center);
    cell.add(contentView_.add(pill).size(MatchParent, 50).padding(0, SIDE_MARGIN, 18, SIDE_MARGIN));
}

void LoadMoreCell::fillData(const Map& item, std::function<void()> onLoadMore) {
    tvDesc_.text(item.map("source").text("text"));
    contentView_.onTap(std::move(onLoadMore));
}

void NoMoreCell::init(Cell cell) {
    // A lambda, since the two sides of the title each need a view of their own.
    const auto rule = [] { return View().size(40, 1).background(OUTLINE); };
    cell.add(
        HStack{rule(), tvTitle_.marginSides(12), rule()}.alignChildren(Center).width(MatchParent).marginBottom(20));
}

void NoMoreCell::fillData(const Map& item) {
    tvTitle_.text(item.map("source").text("text"));
}

}  // namespace kovira::notifications
