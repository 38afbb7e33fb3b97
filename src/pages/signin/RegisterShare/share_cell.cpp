/*
 * Builds an invitation row and paints it by its share flag. fillData sets both looks in full, down
 * to opacity and border, so a cell filled again keeps nothing of its former row.
 */
#include "pages/signin/RegisterShare/share_cell.h"

namespace kovira::signin::registershare {

void ShareCell::init(Cell cell) {
    // The icon takes 45 plus a margin of 10 on the right; the text's margin of 85 leaves 30
    // between them.
    rootView_.add(VStack{titleView_, infoView_}.width(MatchParent).gravity(CenterVertical).margins(0, 85, 0, 15),
                  imageview_.gravity(Right | CenterVertical).marginRight(10));
    cell.add(rootView_.size(MatchParent, 80).marginBottom(15).radius(12));
}

void ShareCell::fillData(const CellData& data) {
    constexpr Color FADED = BLACK.withAlpha(0.2);
    const Color textColor = data.share ? FADED : WHITE;
    titleView_.text(data.numberText).color(textColor);
    infoView_.text(data.share ? data.selectDesc : data.unselectDesc).color(textColor);
    imageview_.url(hostImage(data.share ? "/s1/u/ggicigjjh/ic_share_select.png" : "/s1/u/ggicigjjh/ic_share.png"))
        .opacity(data.share ? 0.4 : 1);
    rootView_.background(data.share ? BLACK.withAlpha(0.06) : BLACK).border(data.share ? 1 : 0, FADED);
}

}  // namespace kovira::signin::registershare
