#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupinvitedialog {

// The keys of a member's entry. The first is the sheet's own, and says that the member will get a friend request.
inline constexpr const char* KEY_IS_SELECT = "isSelect";
inline constexpr const char* KEY_IS_FRIENDS = "isfriends";

/// One member of the room: chosen for a friend request, left out, or a friend already.
class ItemCell : public Row {
public:
    static constexpr double HEIGHT = 160;

    void build(Cell cell, double itemWidth);
    void setData(const Map& member);

private:
    View ring_;
    Image imageView_ = Image().round().background(FILL);
    Image selectIcon_ = Image(hostImage("/s1/u/gddcdggeg/ic_group_invite_select.png")).size(23, 23);
    Label name_ = Label().font(BODY).align(Center);
    Label desc_ = Label("你们已经是朋友了").font(11).color(WHITE.withAlpha(0.3)).align(Center);
};

}  // namespace kovira::groups::groupinvitedialog
