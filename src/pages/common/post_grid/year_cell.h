#pragma once

#include "host/list/row.h"
#include "host/value/value.h"
#include "host/view/label.h"

namespace kovira {

/// The line between two months: the year where that changes, and else a short gap.
class YearCell : public Row {
public:
    void build(Cell cell);
    /// Takes the row's `source`.
    void setData(const Map& itemModel);

private:
    ZStack root_;
    Label yearLabel_;
};

}  // namespace kovira
