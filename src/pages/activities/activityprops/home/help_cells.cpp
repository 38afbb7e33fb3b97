/*
 * Lays out and fills two kinds of row for the help screen: a header as wide as the grid, and a
 * friend's cell that takes one column. Each is built first and filled afterwards.
 */
#include "pages/activities/activityprops/home/help_cells.h"

namespace kovira::activities::activityprops {

void FriendEmptyCell::build(Cell cell, double gridWidth) {
    cell.add(
        VStack{placeImageView_.marginTop(10), countLabel_.marginTop(12), divider().height(1).margins(24, 25, 24, 25)}
            .alignChildren(CenterHorizontal)
            .width(gridWidth));
}

void FriendEmptyCell::fillData(const Map& scene) {
    placeImageView_.url(scene.text("defaultUrl"));
    countLabel_.text(scene.text("describe"));
}

void FriendHelpCell::build(Cell cell, double gridWidth) {
    // In a grid 300 wide, a cell is 300 / 3 - 1 = 99, the ring 84 and the picture 69. That leaves
    // 7.5 points around the picture, of which the border takes 3.
    const double cellWidth = gridWidth / COLUMNS - 1;
    const double ring = cellWidth - 15;
    // Replaces the image made with the cell, so a picture set before this would be lost.
    pic_ = roundImage(ring - 15).gravity(Center);
    cell.add(VStack{ZStack{pic_}.size(ring, ring).round().border(3, OUTLINE), tvName_.margins(10, 4, 10, 4),
                    tvDes_.marginBottom(24)}
                 .alignChildren(CenterHorizontal)
                 .width(cellWidth));
}

void FriendHelpCell::fillData(const Map& record, std::function<void()> onAsk) {
    pic_.url(record.text("avatar"));
    tvName_.text(record.text("userName"));
    tvDes_.onTap(std::move(onAsk));
    updateHelpState(record.integer("askHelpStatus") == 1);
}

// Sets every property for both states, so a cell filled again keeps nothing of its last friend.
// Once asked, the label is disabled.
void FriendHelpCell::updateHelpState(bool isAsked) {
    tvDes_.text(isAsked ? "已求助" : "求助")
        .color(isAsked ? TEXT_FAINT : BLACK)
        .background(isAsked ? BLACK.withAlpha(0.2) : ACCENT)
        .enabled(!isAsked);
}

}  // namespace kovira::activities::activityprops
