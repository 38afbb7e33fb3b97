#pragma once

#include "pages/notifications/http_helper.h"
#include "pages/notifications/view/thx_cell_view.h"

namespace kovira::notifications {

/// A notification that the user can answer with thanks, once.
class ThxCell : public Row {
public:
    explicit ThxCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData(const Map& item);

private:
    void thank();

    Context& context_;
    HttpHelper& httpHelper_ = context_.instance<HttpHelper>();
    ThxCellView cellView_{context_};
    /// The page's own map, so that the thanks outlast this row.
    Map record_;
};

}  // namespace kovira::notifications
