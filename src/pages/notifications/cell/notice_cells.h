#pragma once

#include "pages/notifications/view/base_btn_cell_view.h"

namespace kovira::notifications {

/// A plain notification.
class TextCell : public Row {
public:
    explicit TextCell(Context& context) : baseCellView_(context) {}

    void init(Cell cell) { baseCellView_.init(cell); }
    void fillData(const Map& item) { baseCellView_.fillData(item.map("source")); }

private:
    BaseCellView baseCellView_;
};

/// A comment, which can be answered unless it has been deleted.
class CommentCell : public Row {
public:
    explicit CommentCell(Context& context) : cellView_(context) {}

    void init(Cell cell);
    void fillData(const Map& item, std::function<void()> onReply);

private:
    BaseBtnCellView cellView_;
};

/// A notification with a button whose text and route are the server's.
class BtnCell : public Row {
public:
    explicit BtnCell(Context& context) : cellView_(context) {}

    void init(Cell cell) { cellView_.init(cell); }
    void fillData(const Map& item);

private:
    BaseBtnCellView cellView_;
};

}  // namespace kovira::notifications
