/*
 * Lays out and fills the rows of a help sheet. Each `build` styles the cell's labels and places
 * them; `fillData` then changes only the texts and whether the divider shows, so a reused cell
 * keeps its layout.
 */
#include "pages/common/help_sheet/help_cells.h"

#include "host/view/image.h"
#include "pages/common/theme.h"

namespace kovira {
namespace {

// Equal to the room above the line of `getDivView`, so a row's texts have as much room above as
// below.
constexpr double ROW_TOP = 30;

Label asRowText(Label label) {
    return label.lines(HelpSheet::MAX_LINES).width(MatchParent).marginSides(HelpSheet::HORIZONTAL_MARGIN);
}

}  // namespace

void StepCell::build(Cell cell) {
    cell.add(VStack{asRowText(titleLabelView_).font(16).marginTop(ROW_TOP),
                    asRowText(explainLabelView_).font(14).color(TEXT_FAINT).marginTop(2), divView_}
                 .width(MatchParent));
}

void StepCell::fillData(const StepData& data, bool showDiv) {
    titleLabelView_.text(data.title);
    explainLabelView_.text(data.explain);
    divView_.hidden(!showDiv);
}

void StepArrowCell::build(Cell cell) {
    // The base lays out the texts first, and the arrow is then added at the right edge of the same
    // cell.
    StepCell::build(cell);
    cell.add(Image(appImage("unlock_arrow")).size(24, 24).gravity(Right | CenterVertical).marginRight(15));
}

void StepArrowCell::fillData(const StepDataArrow& data, bool showDiv) {
    // The route is not passed on: the list's `onSelect` reads it from the row when it is tapped.
    StepCell::fillData({data.title, data.explain}, showDiv);
}

void ExplainCell::build(Cell cell) {
    cell.add(
        VStack{asRowText(titleLabelView_).font(13).color(TEXT_FAINT).marginTop(ROW_TOP), divView_}.width(MatchParent));
}

void ExplainCell::fillData(const ExplainData& data, bool showDiv) {
    titleLabelView_.text(data.explain);
    divView_.hidden(!showDiv);
}

}  // namespace kovira
