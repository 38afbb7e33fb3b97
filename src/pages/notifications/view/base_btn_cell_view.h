#pragma once

#include "pages/notifications/view/base_cell_view.h"

namespace kovira::notifications {

/// A notification with an action after its time.
class BaseBtnCellView : public BaseCellView {
public:
    using BaseCellView::BaseCellView;

    /// The row gives it its text and its tap.
    Label& button() { return tvBtn_; }

private:
    View buildBottom(Label time) override {
        return HStack{time, tvBtn_.marginLeft(8).priority(1)}.alignChildren(CenterVertical);
    }

    Label tvBtn_ = Label().font(12).bold().background(WHITE.withAlpha(0.15)).radius(3).height(22).padding(0, 7, 0, 7);
};

}  // namespace kovira::notifications
