/*
 * Offers what can be done with another user. `setData` gives the wide button the next step for the
 * current relation, and hands the same profile to the sheet behind the square button. Friend
 * requests and the answers to them go through the shared `FriendRelationHelper`, while reports and
 * the end of a friendship are posted from here. Ending a friendship passes through `confirm`
 * first, and is announced by an event only when the server's reply is ok.
 */
#include "pages/profile/profile/cell/other_info_child_cell.h"

#include <utility>

#include "host/native/kv_alert.h"
#include "host/native/kv_app_config.h"
#include "pages/common/event_names.h"
#include "pages/common/toast.h"
#include "pages/profile/profile/friend_relation_helper.h"

namespace kovira::profile::profile {
namespace {

// The config group that holds `block_user_switch`.
constexpr int BLOCK_CONFIG_GROUP = 79;

}  // namespace

OtherInfoChildCell::OtherInfoChildCell(Context& context) : context_(context) {
    btnEditView_.background(ACCENT).spacing(5).add(addIcon_, addFriendLabel_);
    btnSettingView_.add(Image(hostImage("/s1/u/ehbehgfg/ic_profile_more.png")).size(35, 35).gravity(Center));
}

void OtherInfoChildCell::setData(const Map& profile) {
    updateAddBtn(profile);
    // The tap keeps its own `Map`, since the reference may end with this call; it has to be set
    // again with each new profile.
    btnSettingView_.onTap([this, profile] { showActions(profile); });
}

void OtherInfoChildCell::updateAddBtn(const Map& profile) {
    auto& relations = context_.instance<FriendRelationHelper>();
    // The relation is checked first: a waiting request counts only while there is no relation yet.
    if (profile.text("relation") != RELATION_NONE) {
        showAddBtn("/s1/u/ehbehgfg/ic_profile_message.png", "发消息", [this] { openChat(); });
    } else if (canAccept(profile)) {
        showAddBtn("/s1/u/ehbehgfg/ic_profile_accept.png", "同意申请", [&relations] { relations.accept(); });
    } else {
        showAddBtn("/s1/u/ehbehgfg/ic_profile_add.png", "添加朋友", [&relations] { relations.sendRequest(); });
    }
}

void OtherInfoChildCell::showAddBtn(std::string_view iconPath, std::string_view title, std::function<void()> action) {
    // One button serves all three steps, so icon, title and tap are set together; changing one
    // alone would make it do something other than it shows.
    addIcon_.url(hostImage(iconPath));
    addFriendLabel_.text(title);
    btnEditView_.onTap(std::move(action));
}

void OtherInfoChildCell::showActions(const Map& profile) {
    const Map user = profile.map("userinfo");
    const std::string userId = user.text("userId");
    // The callbacks hold copies, since they may run after this method's locals are gone.
    const auto report = [this, userId] { reportUser(userId); };

    KVAlert sheet(context_);
    // Only a friend can be given a remark or be removed; any other relation gets the shorter
    // sheet.
    if (profile.text("relation") == RELATION_FRIEND) {
        sheet.setAlert("昵称：" + user.text("realName"), "", AlertStyle::Sheet)
            .addAction("设置备注", ActionStyle::Default, [this, user] { editRemark(user); })
            .addAction("举报朋友", ActionStyle::Default, report)
            .addAction("解除朋友关系", ActionStyle::Default, [this, userId] { deleteFriendAlert(userId); });
    } else {
        sheet.setAlert(context_.isIOS() ? "" : "操作", "", AlertStyle::Sheet);
        // A request that still waits can be turned down here, the counterpart to accepting it with
        // the wide button.
        if (canAccept(profile)) {
            sheet.addAction("忽略", ActionStyle::Default,
                            [this] { context_.instance<FriendRelationHelper>().refuse(); });
        }
        sheet.addAction("举报", ActionStyle::Default, report);
    }
    // The switch is read each time the sheet opens, and any value other than "1" leaves the entry
    // out.
    if (context_.native().appConfig().getAppConfigWithMark(BLOCK_CONFIG_GROUP).text("block_user_switch") == "1") {
        sheet.addAction("拉黑", ActionStyle::Default, [this, userId] { blackUserAlert(userId); });
    }
    sheet.addAction("取消", ActionStyle::Cancel).show();
}

void OtherInfoChildCell::openChat() {
    // The id comes from the open page's `ProfileHelper`, so the chat needs no profile handed in.
    const std::string& userId = context_.instance<ProfileHelper>().userId;
    context_.navigator().open({"SingleChatPage", {{"remoteId", userId}, {"source", "profile"}}});
}

void OtherInfoChildCell::editRemark(const Map& user) {
    const Map extraInfo{
        {"showType", "ChangeNoteName"}, {"remoteId", user.text("userId")}, {"remark", user.text("remark")}};
    context_.navigator().open({"EditNamePage", {{"source", "zyl"}, {"extraInfo", extraInfo}}});
}

void OtherInfoChildCell::reportUser(const std::string& userId) {
    // The client tells of a refusal and of a call that brought no answer; a success says what the server said.
    httpHelper_.doPost(ErrorToast::On, "/ext/kovira/relation/report", {{"remoteid", userId}},
                       [this](const Reply& reply) {
                           if (reply.ok()) toastUnlessEmpty(context_, reply.message);
                       });
}

void OtherInfoChildCell::deleteFriendAlert(const std::string& userId) {
    // Nothing is sent until the user confirms.
    confirm("确认解除朋友", "解除朋友后将同时删除双方的对话消息", [this, userId] { deleteFriend(userId); });
}

void OtherInfoChildCell::deleteFriend(const std::string& userId) {
    const Map params{{"remoteid", userId}, {"pageSource", "userProfile"}};
    httpHelper_.doPost(ErrorToast::On, "/ext/kovira/relation/broken", params, [this, userId](const Reply& reply) {
        // The key is `remoteId` in the event but `remoteid` in the request above.
        if (reply.ok()) postEvent(context_, PROFILE_DELETE_FRIEND, NATIVE + ZYL, Map{{"remoteId", userId}});
    });
}

void OtherInfoChildCell::blackUserAlert(const std::string& userId) {
    confirm("拉黑", "拉黑后将无法添加对方为朋友", [this, userId] { blackUserAction(userId); });
}

void OtherInfoChildCell::blackUserAction(const std::string& userId) {
    // The server has no operation for this, so the block is only recorded on the phone.
    context_.utility().saveUserBoolean("blocked_user_" + userId, true);
    context_.toast().show("已拉黑");
}

// The action is tied to the confirming button alone; the cancel button has none attached.
void OtherInfoChildCell::confirm(std::string_view title, std::string_view message, std::function<void()> action) {
    KVAlert(context_)
        .setAlert(title, message, AlertStyle::Alert)
        .addAction("取消", ActionStyle::Cancel)
        .addAction("确认", ActionStyle::Destructive, std::move(action))
        .show();
}

}  // namespace kovira::profile::profile
