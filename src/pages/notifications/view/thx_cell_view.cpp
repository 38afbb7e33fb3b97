/*
 * Draws the thanks button in one of two states: highlighted while `contentStatus` is 1 or missing,
 * grey after a thanks has set it to 0. Both states set icon, text and colour, so a reused row
 * shows nothing of its last record.
 */
#include "pages/notifications/view/thx_cell_view.h"

namespace kovira::notifications {
namespace {

constexpr const char* IC_HIGHLIGHT_THX = "/s1/u/ehbehgfg/ic_highlight_thx_2.png";
constexpr const char* IC_GREY_THX = "/s1/u/ehbehgfg/ic_grey_thx_3.png";

}  // namespace

bool awaitsThanks(const Map& record) {
    return isOneOrMissing(record, "contentStatus");
}

void ThxCellView::fillData(const Map& record) {
    BaseCellView::fillData(record);
    const bool isActive = awaitsThanks(record);
    ivThx_.url(hostImage(isActive ? IC_HIGHLIGHT_THX : IC_GREY_THX));
    tvThx_.text(isActive ? "感谢TA" : "已感谢").color(isActive ? WHITE : TEXT_FAINT);
}

View ThxCellView::buildBottom(Label time) {
    return VStack{time, thxBtn_.add(ivThx_, tvThx_.marginLeft(5)).alignChildren(CenterVertical).marginTop(10)};
}

}  // namespace kovira::notifications
