/*
 * Derives each row's span and size from its `theme`, so that a month cell and three posts fill the
 * seven columns: 1 + 3 × 2.
 */
#include "pages/common/post_grid/post_grid_metrics.h"

#include "pages/common/post_grid/section_datas.h"

namespace kovira {

int PostGridMetrics::spanSize(const Map& row) {
    switch (row.integer("theme")) {
        case THEME_MONTH: return 1;
        case THEME_YEAR: return COLUMNS;
        default: return 2;
    }
}

double PostGridMetrics::yearHeight(const Map& source) {
    return source.text("year").empty() ? EMPTY_YEAR_CELL_HEIGHT : YEAR_CELL_HEIGHT;
}

Size PostGridMetrics::cellSize(const Map& row) const {
    if (row.integer("theme") == THEME_YEAR) return {listViewWidth, yearHeight(row.map("source"))};
    // With a month cell 50 wide, a post is 100 × 100.
    return {spanSize(row) * monthCellWidth, itemWidth()};
}

}  // namespace kovira
