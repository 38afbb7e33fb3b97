#pragma once

#include "host/list/row.h"
#include "host/view/label.h"
#include "pages/common/post_grid/post_grid_metrics.h"

namespace kovira {

/// The line between two months: the year where that changes, and else a short gap.
class YearCell : public Row {
public:
    void build(Cell cell, const PostGridMetrics& metrics);
    /// Takes the row's `source`.
    void setData(const Map& itemModel);

private:
    ZStack root_;
    Label yearLabel_;
};

}  // namespace kovira
