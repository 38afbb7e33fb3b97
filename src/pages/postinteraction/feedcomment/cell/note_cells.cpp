#include "pages/postinteraction/feedcomment/cell/note_cells.h"

#include <algorithm>
#include <cmath>

#include "pages/common/empty_state.h"

namespace kovira::postinteraction::feedcomment {
namespace {

Label& asNote(Label& label) {
    return label.font(CAPTION).color({232, 232, 232, 0.4}).align(Center).marginSides(SIDE_MARGIN);
}

}  // namespace

void DesCell::build(Cell cell) {
    cell.add(asNote(text_).lines(0).width(MatchParent).marginTop(15).marginBottom(25));
}

void TipsCell::init(Cell cell) {
    // No cap of its own: every line that its fixed height holds, the last of them cut short.
    const double lineHeight = context_.measureText("", CAPTION, CELL_TIP_HEIGHT).height;
    const int fitting = lineHeight > 0 ? static_cast<int>(std::floor(CELL_TIP_HEIGHT / lineHeight)) : 1;
    cell.add(asNote(tipsView_).lines(std::max(fitting, 1)).height(CELL_TIP_HEIGHT).gravity(Center));
}

void EmptyCell::build(Cell cell) {
    cell.add(emptyColumn("暂无内容", descView_).marginTop(std::floor(context_.device().screenHeight(800) / 12.3)));
}

}  // namespace kovira::postinteraction::feedcomment
