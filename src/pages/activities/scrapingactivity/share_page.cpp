/*
 * Offers two share channels and hands the chosen one to the native share util. The share data is
 * requested as soon as the sheet opens, so a tap can usually go ahead at once; if the data is not
 * there yet, the tap requests it again and shares when it arrives. Sharing notifies the other
 * runtimes, logs and reports the click, and closes the sheet last.
 */
#include "pages/activities/scrapingactivity/share_page.h"

#include "host/native/kv_share_util.h"
#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "pages/common/share_cell.h"
#include "pages/common/value_or.h"
#include "runtime/foundation/dialog_close.h"

namespace kovira::activities::scrapingactivity {
namespace {

constexpr int COLUMNS = 4;
constexpr double INSET = 27;

}  // namespace

void SharePage::build() {
    // Filled before `initView`, so the list has its rows from the start. `channelType` is later
    // read back from the tapped row.
    listData_ = {
        getShareModel("/s1/u/ehbehgfg/share_wechat.png", "微信", TYPE_WECHAT),
        getShareModel("/s1/u/ehbehgfg/share_friend_circle.png", "朋友圈", TYPE_FRIEND_CIRCLE),
    };
    initView();
    context_.track("guaguale_share_window", {{"source", scene_}, {"channel", "wechat/wechatCircle"}});
    // Fetches ahead without an error toast, since the user has asked for nothing yet. A failure
    // leaves `shareCodeData_` unset, and the first tap then tries again.
    getApiCode(ErrorToast::Off, [] {});
}

void SharePage::initView() {
    Label title = Label(input_.text("title", "邀请朋友们来Kovira")).font(TITLE).color(INK);
    Label desc = Label(input_.text("desc", "拍照贴到TA们的屏幕")).font(14).color(INK_SECONDARY).lines(2).align(Center);
    Label cancel = Label("取消").font(ROW_TITLE).color(INK).align(Center).onTap([this] { closeSelf(); });

    context_.window().add(
        VStack{VStack{title, desc.maxHeight(50)}.spacing(6).alignChildren(Center).weight(1).marginSides(INSET),
               initListView().size(MatchParent, 100).marginSides(INSET), divider().background(HAIRLINE),
               // The row keeps its height, its text clear of the home indicator.
               cancel.size(MatchParent, 70).padding(0, 0, context_.window().safeArea().bottom, 0)}
            .alignChildren(CenterHorizontal)
            .size(MatchParent, HEIGHT)
            .background(CREAM));
}

List SharePage::initListView() {
    // Rows count from 1, as `listData_` does, so the row number serves as the index here and in
    // `shareCode`.
    const auto fill = [this](ShareCell& cell, int row) { cell.setData(listData_.map(row)); };
    const Size itemSize{PageHelper(context_, 2 * INSET + 1, COLUMNS).itemWidth, ShareCell::HEIGHT};
    return List(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return listData_.size(); })
        .cell<ShareCell>("cData", fill, itemSize, INK)
        .onSelect([this](int row) { select(row); });
}

// `onSuccess` runs only after an ok reply and after the data is stored, so callbacks can rely on
// `shareCodeData_`. On failure it is not called and data stored earlier is kept.
void SharePage::getApiCode(ErrorToast errToast, const std::function<void()>& onSuccess) {
    httpHelper_.doPost(errToast, "ext/kovira/relation/shareCodeV2", shareApiParam_,
                       [this, onSuccess](const Reply& reply) {
                           if (!reply.ok()) return;
                           shareCodeData_ = reply.data();
                           onSuccess();
                       });
}

// A tap during the first request sends one of its own, this time with the error toast. Several
// early taps can each get a reply, and `shareCode` has to cope with being called more than once.
void SharePage::select(int row) {
    if (shareCodeData_) return shareCode(row);
    getApiCode(ErrorToast::On, [this, row] { shareCode(row); });
}

void SharePage::shareCode(int row) {
    // A tap may have waited for the share data until after another tap's share, or after the user gave up.
    if (context_.window().isClosed()) return;

    const std::string channel = listData_.map(row).text("channelType");
    const Value cardId = valueOr(shareApiParam_, "cardId", "");
    postEvent(context_, "SHARE_CODE_CLICK_SCRAPING", ALL_RUNTIMES, Map());
    context_.track("guaguale_share_suc", {{"source", scene_}, {"channel", channel}, {"card_id", cardId}});
    // Reports the click without waiting for the reply, so a failed report does not hold up the
    // share.
    httpHelper_.doPost(
        ErrorToast::On, "ext2/kovira/guaguale/activity/shareClick",
        {{"scene", scene_}, {"guagualeId", cardId}, {"position", valueOr(shareApiParam_, "positionId", "")}});
    // Both ways into this method have the share data set by now; the empty map is only a fallback.
    context_.native().shareUtil().shareCode(input_.text("logSource"), channel, toJson(shareCodeData_.value_or(Map())),
                                            toJson(input_.map("logMap")));
    // Closing comes last, because the steps above still use the window's input, and the closed
    // window is what stops a second waiting tap.
    closeSelf();
}

void SharePage::closeSelf() {
    DialogClose(context_, DialogClose::OnAndroid::Navigator).closeSelf();
}

}  // namespace kovira::activities::scrapingactivity
