#pragma once

#include "host/value/value.h"
#include "host/view/geometry.h"

namespace kovira {

/// The sizes of a grid of `SectionDatas` rows. A list of them is set up like this:
///
///     List(columnsLayout(context_, PostGridMetrics::COLUMNS))
///         .spanSize([this](int row) { return PostGridMetrics::spanSize(rows_.map(row)); })
///         .cellSize([this](int row) { return metrics_.cellSize(rows_.map(row)); })
///         .cell<MonthCell>("month", [this](MonthCell& cell, int row) { cell.setData(sourceAt(row)); }, metrics_)
///         .cell<YearCell>("year", [this](YearCell& cell, int row) { cell.setData(sourceAt(row)); }, metrics_)
struct PostGridMetrics {
    static constexpr int COLUMNS = 7;
    static constexpr double YEAR_CELL_HEIGHT = 55;
    static constexpr double EMPTY_YEAR_CELL_HEIGHT = 25;

    static int spanSize(const Map& row);
    /// Of the year row with that `source`.
    static double yearHeight(const Map& source);

    /// The side of a post's tile.
    double itemWidth() const { return 2 * monthCellWidth; }
    Size cellSize(const Map& row) const;

    /// The width of a year row.
    double listViewWidth = 0;
    double monthCellWidth = 0;
};

}  // namespace kovira
