/*
 * Lays out a group's row: build puts the views in place, and setData changes nothing but the text.
 * The title takes the width that the arrow leaves.
 */
#pragma once

#include "pages/personal/PersonalCenter/settings_views.h"

namespace kovira::personal::personalcenter::groups {

/// A group's name, and an arrow.
class KVNormalCell : public Row {
public:
    void build(Cell cell) {
        cell.add(HStack{titleLabel_.weight(1), rightArrow()}
                     .alignChildren(CenterVertical)
                     .size(MatchParent, ROW_HEIGHT)
                     .marginSides(ROW_INSET));
    }
    void setData(const Map& group) { titleLabel_.text(group.text("title")); }

private:
    Label titleLabel_ = Label().font(ROW_FONT);
};

}  // namespace kovira::personal::personalcenter::groups
