#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// One friend: the avatar and name lead to the profile, the icon to the friend's actions.
class FriendCell : public Row {
public:
    explicit FriendCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData(const Map& row);

private:
    void showActions(const Map& row);
    void editRemark(const std::string& userId, const std::string& remark);
    void report(const std::string& userId);
    void unfriend(const std::string& userId);
    void confirm(std::string_view title, std::string_view message, std::function<void()> action);

    Context& context_;
    Avatar avatar_{50};
    Label name_ = Label().font(ROW_TITLE);
    HStack profile_;
    Image settings_ = Image(hostImage("/s1/u/ehbehgfg/ic_friend_setting.png")).size(22, 22);
};

}  // namespace kovira::friends::friendlist
