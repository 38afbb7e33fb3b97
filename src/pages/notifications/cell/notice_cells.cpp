/*
 * Fills the notification rows that carry a button, on top of BaseBtnCellView. A comment's row
 * shows a reply button while the comment exists and a muted chip once it is deleted. The other row
 * takes its button from the record's `btn` map and hides it when that is empty.
 */
#include "pages/notifications/cell/notice_cells.h"

#include <utility>

namespace kovira::notifications {
namespace {

Label& asMutedChip(Label& label) {
    return label.font(11)
        .color(WHITE.withAlpha(0.7))
        .background(OUTLINE)
        .lines(1)
        .radius(4.5)
        .padding(1, 4, 1, 4)
        .margins(5, 0, 2, 0);
}

}  // namespace

void CommentCell::init(Cell cell) {
    cellView_.init(cell);
    cellView_.button().text("回复评论");
}

void CommentCell::fillData(const Map& item, std::function<void()> onReply) {
    const Map record = item.map("source");
    const bool exists = record.integer("contentStatus") == 1;
    cellView_.fillData(record);
    if (exists) {
        // The cell may have shown a deleted comment before, so the plain style has to be set
        // again.
        asPlainDesc(cellView_.desc());
    } else {
        // This must follow the cell's fillData(), so that the notice is the text that stays.
        asMutedChip(cellView_.desc()).text("该评论已删除");
    }
    cellView_.button().gone(!exists).onTap(std::move(onReply));
}

void BtnCell::fillData(const Map& item) {
    const Map record = item.map("source");
    const Map btn = record.map("btn");
    cellView_.fillData(record);
    cellView_.button().text(btn.text("text")).gone(btn.empty()).onTap(cellView_.opening(btn.text("clickGoto")));
}

}  // namespace kovira::notifications
