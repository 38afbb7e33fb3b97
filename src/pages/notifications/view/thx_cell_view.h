#pragma once

#include "pages/notifications/view/base_cell_view.h"

namespace kovira::notifications {

/// Whether the user has yet to answer this notification with thanks.
bool awaitsThanks(const Map& record);

/// A notification with the thanks button under its time.
class ThxCellView : public BaseCellView {
public:
    using BaseCellView::BaseCellView;

    void fillData(const Map& record) override;
    /// The row gives it its tap.
    HStack& button() { return thxBtn_; }

private:
    View buildBottom(Label time) override;

    HStack thxBtn_ = HStack().height(30).padding(0, 10, 0, 10).background(OUTLINE).radius(5);
    Image ivThx_ = Image().size(15, 14);
    Label tvThx_ = Label().font(13).bold();
};

}  // namespace kovira::notifications
