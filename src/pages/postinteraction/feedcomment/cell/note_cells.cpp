#include "pages/postinteraction/feedcomment/cell/note_cells.h"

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
    cell.add(asNote(tipsView_).lines(3).height(CELL_TIP_HEIGHT).gravity(Center));
}

void EmptyCell::build(Cell cell) {
    cell.add(emptyColumn("暂无内容", descView_).marginTop(std::floor(context_.device().screenHeight(800) / 12.3)));
}

}  // namespace kovira::postinteraction::feedcomment
