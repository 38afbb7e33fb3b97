#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

/// Shows a room's name, and lets the user leave the room.
class GroupSettingPage {
public:
    explicit GroupSettingPage(Context& context) : context_(context) {}

    void build();

private:
    View nameView() const;
    View quitLabel();
    void clickQuitChatButton();
    void quiteChatRoom();
    void quitGroupChatNotification();

    Context& context_;
    Map dataMap_ = context_.window().extraInitMap();
    std::string groupId_ = dataMap_.text("groupId");
};

}  // namespace kovira::groups::groupmanager
