#pragma once

#include "host/list/row.h"
#include "host/view/label.h"
#include "pages/common/post_grid/post_grid_metrics.h"

namespace kovira {

/// The first column of a line of posts. It names the month on the month's first line.
class MonthCell : public Row {
public:
    void build(Cell cell, const PostGridMetrics& metrics);
    /// Takes the row's `source`.
    void setData(const Map& itemModel);

private:
    Label monthLabel_ = Label().font(16).bold().color(WHITE.withAlpha(0.8));
};

}  // namespace kovira
