/*
 * Offers seven channels for the user's share code. build lists them and fetches the code ahead of
 * the first tap, into shareCodeData_. A tap on a channel goes through select, which shares at once
 * if the code is there and otherwise fetches it first. Sharing also posts a click event and closes
 * the sheet.
 */
#include "pages/friends/sendcodedialog/send_code_page.h"

#include "host/native/kv_share_util.h"
#include "pages/common/event_names.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "pages/common/share_cell.h"
#include "runtime/foundation/dialog_close.h"

namespace kovira::friends::sendcodedialog {
namespace {

// Seven channels in four columns make two rows, of four and three.
constexpr int COLUMNS = 4;

}  // namespace

void SendCodePage::build() {
    initData();
    initView();
    context_.track("friend_invite_window_show", {{"source", source_}});
    // Fetched early so that a tap need not wait. Errors stay quiet because the user has not asked
    // for anything yet; select asks again, with the toast on, if the code is still missing.
    getApiCode(ErrorToast::Off, [] {});
}

void SendCodePage::initData() {
    listData_ = {
        getShareModel("/s1/u/ehbehgfg/share_wechat_group.png", "微信群", TYPE_WECHAT_GROUP),
        getShareModel("/s1/u/ehbehgfg/share_wechat.png", "微信", TYPE_WECHAT),
        getShareModel("/s1/u/ehbehgfg/1666861167340-share_qq_group.png", "QQ群", TYPE_QQ_GROUP),
        getShareModel("/s1/u/ehbehgfg/share_qq.png", "QQ", TYPE_QQ),
        getShareModel("/s1/u/ehbehgfg/share_friend_circle.png", "朋友圈", TYPE_FRIEND_CIRCLE),
        getShareModel("/s1/u/ehbehgfg/share_qq_zone.png", "QQ空间", TYPE_QQ_ZONE),
        getShareModel("/s1/u/ehbehgfg/share_code_copy.png", "复制口令", TYPE_COPY),
    };
}

void SendCodePage::initView() {
    Label title = Label(input_.text("title", "邀请朋友们来Kovira")).font(TITLE);
    Label desc = Label(input_.text("desc", "拍照贴到TA们的屏幕")).font(14).color(TEXT_FAINT).lines(2).align(Center);
    Label cancel = Label("取消").font(ROW_TITLE).align(Center).onTap([this] { closeSelf(); });

    // Of the sheet's 344, the list takes 178 and the cancel row 70. The title block gets the
    // remaining 96, less the divider, so a change to one height shifts the others.
    context_.window().add(
        VStack{VStack{title, desc.maxHeight(50)}.spacing(6).alignChildren(Center).weight(1).marginSides(27),
               initListView().size(MatchParent, 178).marginSides(27), divider(), cancel.size(MatchParent, 70)}
            .alignChildren(CenterHorizontal)
            .size(MatchParent, HEIGHT));
}

List SendCodePage::initListView() {
    const auto fill = [this](ShareCell& cell, int row) { cell.setData(listData_.map(row)); };
    const Size itemSize{PageHelper(context_, 55, COLUMNS).itemWidth, ShareCell::HEIGHT};
    return List(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return listData_.size(); })
        .cell<ShareCell>("cData", fill, itemSize, TEXT_SECONDARY)
        .onSelect([this](int row) { select(row); });
}

void SendCodePage::getApiCode(ErrorToast errToast, const std::function<void()>& onSuccess) {
    // The opener decides what the code is for, as its apiParams are sent unchanged. The group
    // page's share button, for example, passes a groupId and the type imGroup.
    httpHelper_.doPost(errToast, "/ext/kovira/relation/shareCodeV2", getParams(),
                       [this, onSuccess](const Reply& reply) {
                           // A refused call stores nothing and leaves the sheet open, so the next
                           // tap on a channel fetches again.
                           if (!reply.ok()) return;
                           shareCodeData_ = reply.data();
                           onSuccess();
                       });
}

void SendCodePage::select(int row) {
    if (shareCodeData_) return shareCode(row);
    getApiCode(ErrorToast::On, [this, row] { shareCode(row); });
}

void SendCodePage::shareCode(int row) {
    const Map channel = listData_.map(row);
    postEvent(context_, SHARE_CODE_CLICK, NATIVE + ZYL, Map{{"share_model", toJson(channel)}});
    // select comes here only once the code is stored, so the empty map is a mere fallback. No
    // result of the share is awaited before the sheet closes.
    context_.native().shareUtil().shareCode(source_, channel.text("channelType"),
                                            toJson(shareCodeData_.value_or(Map())), toJson(input_.map("logMap")));
    // Only a sheet opened with this log source asks for the task tickets to be refreshed.
    if (source_ == "activityLumo") postActivityVoteNotification();
    closeSelf();
}

void SendCodePage::postActivityVoteNotification() {
    postEvent(context_, "REFRESH_TASK_TICKETS", NATIVE + ZQ + ZYL, Map());
}

void SendCodePage::closeSelf() {
    context_.instance<DialogClose>().closeSelf();
}

}  // namespace kovira::friends::sendcodedialog
