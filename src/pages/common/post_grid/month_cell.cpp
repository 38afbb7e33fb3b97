/*
 * Builds a label at the top of a tile as high as a post's and fills it from the row.
 */
#include "pages/common/post_grid/month_cell.h"

namespace kovira {

void MonthCell::build(Cell cell, const PostGridMetrics& metrics) {
    cell.add(
        ZStack{monthLabel_.gravity(CenterHorizontal).marginTop(5)}.size(metrics.monthCellWidth, metrics.itemWidth()));
}

void MonthCell::setData(const Map& itemModel) {
    std::string month = itemModel.text("month");
    // "05" shows as "5月", and "12" keeps both digits.
    if (month.starts_with('0')) month.erase(0, 1);
    monthLabel_.text(month.empty() ? "" : month + "月");
}

}  // namespace kovira
