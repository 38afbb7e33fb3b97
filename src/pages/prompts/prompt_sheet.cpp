/*
 * Makes the styled labels and lines from which sheets stack a question and its choices. Callers
 * may adjust what they get, for instance the title's margin or its number of lines.
 */
#include "pages/prompts/prompt_sheet.h"

namespace kovira::prompts {

Label sheetTitle(std::string_view text) {
    return Label(text)
        .font(16)
        .bold()
        .align(Center)
        .lines(0)
        .width(MatchParent)
        .marginTop(SHEET_TITLE_TOP)
        .marginSides(SIDE_MARGIN);
}

Label sheetSubtitle(std::string_view text) {
    return Label(text)
        .font(14)
        .color(TEXT_FAINT)
        .lines(2)
        .align(Center)
        .width(MatchParent)
        .marginTop(7)
        .marginSides(SIDE_MARGIN);
}

View sheetLine() {
    return View().size(MatchParent, 1).marginSides(SIDE_MARGIN).background(WHITE.withAlpha(0.03));
}

// Comes without a tap handler, which the caller has to add.
Label sheetChoice(std::string_view title, Color color) {
    return Label(title).font(16).bold().color(color).align(Center).size(MatchParent, SHEET_CHOICE_HEIGHT);
}

}  // namespace kovira::prompts
