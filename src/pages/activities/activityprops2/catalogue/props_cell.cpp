/*
 * Shows one prop and handles its tap. `checked` and `showBubble` are written to the record, and
 * `showMarks` draws the ring and the dot from them, both when a record is set and after a tap.
 */
#include "pages/activities/activityprops2/catalogue/props_cell.h"

namespace kovira::activities::activityprops2 {

void PropsCell::build(Cell cell, double cellW) {
    // Takes off the padding of 7.5 on both sides. A cell 95 wide has a ring of 80 and a picture of
    // 66; with the name's 25 the cell is 120 high.
    const double cellContentW = cellW - 15;
    avatarContainerView_.add(avatar_.size(cellContentW - 14, cellContentW - 14), lockIconView_).fillParent().round();
    cell.add(VStack{ZStack{avatarContainerView_, redDotView_}.size(cellContentW, cellContentW),
                    titleLabel_.size(cellContentW, NAME_HEIGHT)}
                 .padding(7.5, 7.5, 7.5, 7.5)
                 .gravity(CenterHorizontal)
                 .onTap([this] { selectClick(); }));
}

void PropsCell::setData(const Map& record, std::function<void()> selectedBlock) {
    data_ = record;
    selectedBlock_ = std::move(selectedBlock);
    avatar_.url(record.map("propInfo").text("icon"));
    titleLabel_.text(record.map("propInfo").text("name"));
    lockIconView_.url(record.text("lockedIcon")).hidden(record.integer("locked") == 0);
    showMarks();
}

void PropsCell::selectClick() {
    // A second tap on the selected prop would otherwise start its preview anew.
    if (data_.integer("checked") == 1) return;
    data_.put("checked", 1);
    showMarks();
    selectedBlock_();
}

void PropsCell::showMarks() {
    const bool isChecked = data_.integer("checked") == 1;
    // Selecting a prop counts as having seen it, so its dot does not return when the record is
    // shown again.
    if (isChecked) data_.put("showBubble", 0);
    redDotView_.hidden(data_.integer("showBubble") == 0);
    avatarContainerView_.border(2.5, isChecked ? ACCENT : WHITE.withAlpha(0.06));
}

}  // namespace kovira::activities::activityprops2
