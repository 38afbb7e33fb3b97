#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

/// One person of a room: a tap leads to the profile, and the owner's long press to the change of role.
class GroupMemberCell : public Row {
public:
    explicit GroupMemberCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Map& row);

private:
    void gotoProfile(const std::string& userId);
    void showRoleActions(const Map& row);

    Context& context_;
    HStack root_;
    Image iconView_ = roundImage(50);
    Label nickLabel_ = Label().font(ROW_TITLE);
    Label tagLabel_ = Label().font(11).color(ACCENT).background(ACCENT.withAlpha(0.15)).round().padding(2, 8, 2, 8);
};

}  // namespace kovira::groups::groupmanager
