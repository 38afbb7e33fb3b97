/*
 * Sets the year at the bottom of a full-width row.
 */
#include "pages/common/post_grid/year_cell.h"

#include "pages/common/theme.h"

namespace kovira {

void YearCell::build(Cell cell, const PostGridMetrics& metrics) {
    yearLabel_.font(14).color(TEXT_FAINT).gravity(Bottom).margins(0, 0, 6, 5);
    cell.add(root_.add(yearLabel_).width(metrics.listViewWidth));
}

void YearCell::setData(const Map& itemModel) {
    yearLabel_.text(itemModel.text("year"));
    // `cellSize` takes its height from the same function, so the row and its content agree.
    root_.height(PostGridMetrics::yearHeight(itemModel));
}

}  // namespace kovira
