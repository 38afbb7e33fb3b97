#include "pages/common/post_grid/year_cell.h"

#include "pages/common/post_grid/post_grid_metrics.h"
#include "pages/common/theme.h"

namespace kovira {

void YearCell::build(Cell cell) {
    cell.add(root_.add(yearLabel_.font(14).color(TEXT_FAINT).gravity(Bottom).margins(0, 0, 6, 5)).width(MatchParent));
}

void YearCell::setData(const Map& itemModel) {
    yearLabel_.text(itemModel.text("year"));
    root_.height(PostGridMetrics::yearHeight(itemModel));
}

}  // namespace kovira
