#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops2 {

/// One prop of the catalogue. Its marks are kept in its record, since the cell is reused.
class PropsCell : public Row {
public:
    /// Below the ring.
    static constexpr double NAME_HEIGHT = 25;

    void build(Cell cell, double cellW);
    /// `selectedBlock` is called when a tap selects the prop.
    void setData(const Map& record, std::function<void()> selectedBlock);

private:
    void selectClick();
    void showMarks();

    Map data_;
    std::function<void()> selectedBlock_;
    ZStack avatarContainerView_;
    Image avatar_ = Image().round().background(FILL).gravity(Center);
    Image lockIconView_ = Image().size(24, 23).fit().gravity(Center);
    View redDotView_ = View().size(10, 10).round().background({252, 96, 96}).gravity(Right);
    Label titleLabel_ = Label().font(CAPTION).bold().color(TEXT_FAINT).align(Center);
};

}  // namespace kovira::activities::activityprops2
