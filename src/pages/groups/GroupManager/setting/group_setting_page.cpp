/*
 * Shows the room's name as the opener passed it, without a request of its own, and takes the user
 * out of the room. Leaving runs from the button through a confirmation to the server; only a
 * success closes the page and posts the event by which other pages learn of it.
 */
#include "pages/groups/GroupManager/setting/group_setting_page.h"

#include "host/native/kv_alert.h"
#include "pages/groups/GroupManager/common.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr RoomAction QUIT{.path = "group/quit", .successText = "退出成功", .failureText = "退出失败"};
constexpr Color RED{255, 77, 79};

}  // namespace

void GroupSettingPage::build() {
    // The button is layered over the column instead of being part of it, so it stays at the foot
    // whatever the column's height.
    context_.window().add(
        ZStack{VStack{navView(context_, "设置"), nameView()}.width(MatchParent), quitLabel()}.fillParent());
}

View GroupSettingPage::nameView() const {
    return HStack{Label("聊天室名称").font(ROW_TITLE),
                  Label(dataMap_.text("groupName")).font(BODY).color(TEXT_SECONDARY).align(Right).weight(1)}
        .spacing(SIDE_MARGIN)
        .alignChildren(CenterVertical)
        .size(MatchParent, 60)
        .margins(10, SIDE_MARGIN, 0, SIDE_MARGIN);
}

View GroupSettingPage::quitLabel() {
    return plainButton("离开聊天室")
        .color(RED)
        .radius(15)
        .size(MatchParent, 60)
        .gravity(Bottom)
        .margins(0, SIDE_MARGIN, context_.window().safeArea().bottom + 10, SIDE_MARGIN)
        .onTap([this] { clickQuitChatButton(); });
}

void GroupSettingPage::clickQuitChatButton() {
    // Only the confirming action has a handler; cancelling leaves the room as it is.
    KVAlert(context_)
        .setAlert("离开后将不再收到聊天室消息，确认要离开吗", "", AlertStyle::Alert)
        .addAction("取消")
        .addAction("确定", ActionStyle::Default, [this] { quiteChatRoom(); })
        .show();
}

void GroupSettingPage::quiteChatRoom() {
    QUIT.post(context_, {{"groupId", groupId_}}, [this](bool success, const std::string& message) {
        // A failure is shown on every platform, a success everywhere but on iOS.
        if (!success || !context_.isIOS()) context_.toast().show(message);
        if (!success) return;
        context_.navigator().close();
        // The event carries the room's id, by which the member list page of the same room knows to
        // close as well.
        quitGroupChatNotification();
    });
}

void GroupSettingPage::quitGroupChatNotification() {
    postEvent(context_, QUIT_GROUP_CHAT, ALL_RUNTIMES, Map{{"groupId", groupId_}, {"type", "api"}});
}

}  // namespace kovira::groups::groupmanager
