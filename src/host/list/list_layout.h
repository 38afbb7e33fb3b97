#pragma once

#include <variant>

namespace kovira {

/// One cell to a line, as wide as the list.
struct TableLayout {
    double lineSpacing = 0;
};

/// Lines of equal spans; a cell takes one span, or `spanSize` of them.
struct GridLayout {
    int spans = 1;
    double itemSpacing = 0;
    double lineSpacing = 0;
};

/// Cells of their own sizes, filling each line from the left.
struct FlowLayout {
    double itemSpacing = 0;
    double lineSpacing = 0;
};

/// Equal columns; each cell goes into the shortest. On iOS the item spacing stands at both outer edges too.
struct WaterfallLayout {
    int columns = 1;
    double itemSpacing = 0;
    double lineSpacing = 0;
};

using ListLayout = std::variant<TableLayout, GridLayout, FlowLayout, WaterfallLayout>;

}  // namespace kovira
