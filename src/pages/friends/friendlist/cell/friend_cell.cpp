/*
 * Shows a friend and carries out what the user picks from the friend's action sheet. fillData
 * gives the row to both taps; the settings icon opens the sheet, and its choices lead to the
 * remark page or, through confirm, to a request by FriendHelper. The cell keeps no row of its own,
 * since the closures carry what they need.
 */
#include "pages/friends/friendlist/cell/friend_cell.h"

#include "host/native/kv_alert.h"
#include "pages/common/event_names.h"
#include "pages/common/goto_helper.h"
#include "pages/friends/friendlist/friend_helper.h"

namespace kovira::friends::friendlist {

void FriendCell::init(Cell cell) {
    cell.add(HStack{profile_.weight(1).alignChildren(CenterVertical).add(avatar_, name_.marginSides(12)), settings_}
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 60)
                 .margins(0, SIDE_MARGIN, 25, SIDE_MARGIN));
}

void FriendCell::fillData(const Map& row) {
    const Map user = row.map("userinfo");
    avatar_.url(user.text("avatar"));
    name_.text(user.text("name"));
    // The row is captured by value, because the reference ends with this call. A later fill sets
    // new taps, so a reused cell acts for the friend it shows.
    settings_.onTap([this, row] { showActions(row); });
    profile_.onTap([this, row] { gotoPersonalProfile(context_, row.text("avatarGoto"), "friend_page_friend_list"); });
}

void FriendCell::showActions(const Map& row) {
    // The actions get their own copies of these strings, so an open sheet stays with its friend
    // even if the cell is filled anew meanwhile.
    const std::string userId = row.text("userid");
    const std::string remark = row.map("userinfo").text("remark");
    KVAlert(context_)
        .setCancelableAndroid(true)
        .setAlert("昵称：" + row.map("userinfo").text("realName"), "", AlertStyle::Sheet)
        .addAction("设置备注", ActionStyle::Default, [this, userId, remark] { editRemark(userId, remark); })
        .addAction("举报朋友", ActionStyle::Default, [this, userId] { report(userId); })
        .addAction("解除朋友关系", ActionStyle::Destructive, [this, userId] { unfriend(userId); })
        .addAction("取消", ActionStyle::Cancel)
        .show();
}

void FriendCell::editRemark(const std::string& userId, const std::string& remark) {
    const Map extraInfo{{"showType", "ChangeNoteName"}, {"remoteId", userId}, {"remark", remark}};
    context_.navigator().open({"EditNamePage", {{"source", "zyl"}, {"extraInfo", extraInfo}}});
}

void FriendCell::report(const std::string& userId) {
    confirm("举报", "1个工作日内审核完成，确定举报吗？",
            [this, userId] { context_.instance<FriendHelper>().reportUser(userId); });
}

void FriendCell::unfriend(const std::string& userId) {
    // The row removes nothing itself: the page hears the event, as the friend's profile does.
    const auto announce = [this, userId] {
        // Runs when the server has accepted the removal; after a failed request nothing is posted
        // and the friend stays in the list.
        postEvent(context_, PROFILE_DELETE_FRIEND, NATIVE + ZYL, Map{{"remoteId", userId}});
    };
    confirm("确认解除朋友", "解除朋友后将同时删除双方的对话消息",
            [this, userId, announce] { context_.instance<FriendHelper>().deleteUser(userId, announce); });
}

// Shared by reporting and unfriending: the action runs on "确定" alone, and cancelling drops it.
void FriendCell::confirm(std::string_view title, std::string_view message, std::function<void()> action) {
    KVAlert(context_)
        .setCancelableAndroid(true)
        .setAlert(title, message, AlertStyle::Alert)
        .addAction("取消", ActionStyle::Cancel)
        .addAction("确定", ActionStyle::Destructive, std::move(action))
        .show();
}

}  // namespace kovira::friends::friendlist
