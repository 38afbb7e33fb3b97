#pragma once

#include "host/list/row.h"

namespace kovira {

/// Blank room below a list's last row: `list.cell<FootCell>(TYPE_FOOT, FootCell::fillData, 100.0)`, where the height
/// may be left out.
class FootCell : public Row {
public:
    static constexpr double DEFAULT_HEIGHT = 150;
    static constexpr double BOTTOM_SPACING = 20;

    void build(Cell cell, double height = DEFAULT_HEIGHT) {
        cell.add(View().size(MatchParent, height).padding(0, 0, BOTTOM_SPACING, 0));
    }
    static void fillData(FootCell&, int) {}
};

}  // namespace kovira
