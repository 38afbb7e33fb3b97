#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::activities::props {

inline constexpr const char* FRIEND_LIST_PATH = "/ext2/kovira/prop/activity/friendList";

/// A friend to cast on, with the button that does it.
class UserCell : public Row {
public:
    void init(Cell cell, double width, double marginBottom);
    void setData(const Map& record, std::string_view buttonText, std::function<void()> onUse);

private:
    Avatar ivAvatar_ = Avatar(85, 7.5).border(3, OUTLINE);
    Label tvName_ = Label().font(BODY).bold();
    Label btnUse_ = Label().font(BODY).bold().color(BLACK).background(ACCENT).radius(10).padding(5, 15, 5, 15);
};

/// The friends in three columns. The source of the cast decides what their buttons say.
List newFriendGrid(Context& context, const Array& friends, std::string_view source,
                   const std::function<void(const Map& record)>& onUse);

/// Fills the rest of a picker that has nobody to list.
class FriendEmptyView : public Styled<FriendEmptyView> {
public:
    explicit FriendEmptyView(std::string_view text);
};

/// The button of an empty picker, which opens the invite sheet.
View newInviteButton(Context& context, const std::string& logSource);

}  // namespace kovira::activities::props
