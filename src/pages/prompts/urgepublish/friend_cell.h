#pragma once

#include "pages/common/kit.h"

namespace kovira::prompts::urgepublish {

inline constexpr int COLUMNS = 3;
inline constexpr const char* KEY_IS_SELECT = "isSelect";

inline bool isSelected(const Map& person) {
    return person.integer(KEY_IS_SELECT) == 1;
}

/// One friend on offer, in a ring that turns pink when they are chosen.
class FriendCell : public Row {
public:
    void build(Cell cell, double screenWidth);
    void fillData(const Map& person);

private:
    Image pic_ = Image().round().background(FILL);
    View select_ = View().round();
    Label tvDes_ = Label().font(BODY);
    Label tvName_ = Label().font(12).color(TEXT_FAINT);
};

}  // namespace kovira::prompts::urgepublish
