/*
 * Draws the rows of the settings home: build lays out the views, and setData picks from the row's
 * type and fields which of them show.
 */
#include "pages/personal/PersonalCenter/personalCenter/cells.h"

namespace kovira::personal::personalcenter::home {

void KVNormalCell::build(Cell cell) {
    // The value and the arrow share one stack, as setData shows only one of them. The minimum
    // width of 16 is the arrow's own.
    cell.add(HStack{leftImageView_, titleLabel_.margins(0, 6, 0, 12), guideView_,
                    ZStack{subtitleLabel_.width(MatchParent), rightImageView_}
                        .alignChildren(Right | CenterVertical)
                        .weight(1)
                        .minWidth(16)}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, ROW_HEIGHT)
                 .marginSides(ROW_INSET));
}

// Sets every property in both cases, for a cell filled again with another row would otherwise keep
// the last one's dimming or hidden views.
void KVNormalCell::setData(const SettingsRow& row) {
    const bool showsValue = row.cellType == CellType::Version || row.cellType == CellType::ClearCache;
    const bool isDimmed = row.cellType == CellType::ClearAlert || row.cellType == CellType::LogOutAction;
    const double opacity = isDimmed ? 0.8 : 1;
    leftImageView_.url(row.image.empty() ? "" : hostImage(row.image)).opacity(opacity);
    titleLabel_.text(row.title).opacity(opacity);
    guideView_.hidden(!row.showGuide);
    subtitleLabel_.text(row.subtitle).hidden(!showsValue);
    rightImageView_.hidden(showsValue);
}

void KVLineCell::build(Cell cell) {
    cell.add(ZStack{divider().gravity(CenterVertical)}.size(MatchParent, 12).marginSides(ROW_INSET));
}

}  // namespace kovira::personal::personalcenter::home
