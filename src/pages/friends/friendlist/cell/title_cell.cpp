/*
 * Makes and shows section titles: newTitleData tags a row with the title's cell type and stores
 * the text under a key private to this code, where fillData finds it again.
 */
#include "pages/friends/friendlist/cell/title_cell.h"

#include "pages/friends/friendlist/row_model.h"

namespace kovira::friends::friendlist {
namespace {

constexpr const char* KEY_TITLE = "k_title";

}  // namespace

Map TitleCell::newTitleData(std::string_view title) {
    return {{KEY_USE_ID, CELL_TYPE_TITLE}, {KEY_TITLE, title}};
}

void TitleCell::init(Cell cell) {
    cell.add(titleView_.margins(10, SIDE_MARGIN, 15, SIDE_MARGIN));
}

void TitleCell::fillData(const Map& row) {
    titleView_.text(row.text(KEY_TITLE));
}

}  // namespace kovira::friends::friendlist
