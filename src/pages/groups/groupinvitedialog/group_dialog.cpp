/*
 * Builds the invitation sheet and carries out its one button. initParams() marks the members
 * before initView() and updateBtn() read the marks, so the order in build() matters. toggle()
 * changes a mark, and selectedIds() collects the marked ids for both the button's text and the
 * second request. Accepting takes up to two requests: addGroup() joins the room, then
 * addRecommend() sends friend requests if anybody is chosen. The sheet closes once the last of
 * them succeeds.
 */
#include "pages/groups/groupinvitedialog/group_dialog.h"

#include <algorithm>
#include <cmath>

#include "host/native/kv_alert.h"
#include "pages/common/event_names.h"
#include "pages/common/join_ids.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "pages/groups/groupinvitedialog/item_cell.h"
#include "runtime/foundation/dialog_close.h"

namespace kovira::groups::groupinvitedialog {
namespace {

constexpr int COLUMNS = 3;
constexpr double GRID_HEIGHT = 320;
constexpr double GRID_INSET = 27;
/// The server refuses the friend requests, for a reason that the user should read.
constexpr int REQUESTS_REFUSED_CODE = 600004;

}  // namespace

void GroupDialog::build() {
    initParams();
    initView();
    updateBtn();
    context_.track("group_invite_pageshow", {{"is_reg_page", source_ == "reg_invitefirend_guide" ? "1" : "0"}});
}

void GroupDialog::initParams() {
    for (Map& member : listData_.maps()) {
        // Everybody who is not a friend yet starts out chosen. Friends start unmarked, and
        // toggle() keeps them so.
        member.put(KEY_IS_SELECT, !member.boolean(KEY_IS_FRIENDS));
    }
}

void GroupDialog::initView() {
    Label title = Label(dataMap_.map("inviterInfo").text("name") + " 邀请群友一起互贴").font(TITLE).align(Center);
    VStack sheet{
        title.size(MatchParent, 26).margins(24, SIDE_MARGIN, 0, SIDE_MARGIN),
        initListView().size(MatchParent, GRID_HEIGHT).margins(20, GRID_INSET, 0, GRID_INSET),
        inviteBtn_.margins(30, SIDE_MARGIN, 0, SIDE_MARGIN).onTap([this] { addGroup(); }),
    };
    // Lifted above the home indicator, the sheet's ground still reaches the bottom edge.
    const double lift = isIPhoneX(context_) ? LIFT : 0;
    // With the lift the sheet is 530 high, of which the bottom 20 are padding, so the contents
    // keep their 510.
    context_.window().add(sheet.size(MatchParent, HEIGHT + lift)
                              .padding(0, 0, lift, 0)
                              .background(GROUND)
                              .topRadius(CARD_RADIUS)
                              .gravity(Bottom));
}

View GroupDialog::initListView() {
    // Worked out for three columns even when fewer are laid out, so that short lists do not get
    // wider items.
    const double itemWidth = PageHelper(context_, 2 * GRID_INSET, COLUMNS).itemWidth;
    const int count = listData_.size();
    listView_.layout(columnsLayout(context_, std::clamp(count, 1, COLUMNS)))
        .rowCount([this] { return listData_.size(); })
        .cell<ItemCell>(
            "cData", [this](ItemCell& cell, int row) { cell.setData(listData_.map(row)); }, itemWidth)
        .onSelect([this](int row) { toggle(row); });

    // A single row stands in the middle of the area.
    if (count <= COLUMNS) listView_.marginTop((GRID_HEIGHT - ItemCell::HEIGHT) / 2);
    // One member: a left margin of one item width moves it to the middle column. An item width of
    // 107.5 gives 107.
    if (count == 1) listView_.marginLeft(std::floor(itemWidth));
    // Two members: half an item width on each side, 53 in the same example, centres the pair.
    if (count == 2) listView_.marginSides(std::floor(itemWidth / 2));
    return ZStack{listView_.fillParent()};
}

void GroupDialog::updateBtn() {
    inviteBtn_.text(selectedIds().empty() ? "接受邀请" : "一键添加群友");
}

void GroupDialog::toggle(int row) {
    Map member = listData_.map(row);
    if (member.boolean(KEY_IS_FRIENDS)) return;
    member.put(KEY_IS_SELECT, !member.boolean(KEY_IS_SELECT));
    listView_.reloadRow(row);
    updateBtn();
}

std::vector<std::string> GroupDialog::selectedIds() const {
    return idsOf(listData_.maps(), "remoteid", [](const Map& member) { return member.boolean(KEY_IS_SELECT); });
}

void GroupDialog::addGroup() {
    const Map params{{"groupId", dataMap_.text("groupId")}};
    httpHelper_.doPost(ErrorToast::Off, "ext2/kovira/group/add", params, [this](const Reply& reply) {
        toastUnlessEmpty(context_, reply.message);
        // A failed join stops here, and the short circuit keeps addRecommend() from running. When
        // that returns true, a second request is under way, and the event and the closing are left
        // to handleRecommendReply().
        if (!reply.ok() || addRecommend()) return;
        sendInviteSucEvent();
        close();
    });
}

bool GroupDialog::addRecommend() {
    const std::vector<std::string> ids = selectedIds();
    if (ids.empty()) return false;
    // This request wants a comma after the last id too.
    const Map params{{"remoteid", joinIds(ids) + ","},
                     {"type", "groupRecommend"},
                     {"pageSource", source_},
                     {"groupId", dataMap_.text("groupId")}};
    httpHelper_.doPost(ErrorToast::Off, "/ext/kovira/relation/acceptRecommend", params,
                       [this](const Reply& reply) { handleRecommendReply(reply); });
    return true;
}

void GroupDialog::handleRecommendReply(const Reply& reply) {
    // Checked before the toast, so that the refusal appears once, as an alert. The sheet stays
    // open.
    if (reply.code == REQUESTS_REFUSED_CODE) return showErrorAlert(reply.message);
    toastUnlessEmpty(context_, reply.message);
    if (!reply.ok()) return;
    sendInviteSucEvent();
    postEvent(context_, REFRESH_FRIEND_LIST, NATIVE + ZYL, Map());
    close();
}

void GroupDialog::sendInviteSucEvent() {
    postEvent(context_, SEND_INVITE_SUCCESS, NATIVE + ZYL, Map());
}

void GroupDialog::showErrorAlert(std::string_view message) {
    KVAlert(context_).setAlert("", message, AlertStyle::Alert).addAction("好的", ActionStyle::Destructive).show();
}

void GroupDialog::close() {
    context_.instance<DialogClose>().closeSelf();
}

}  // namespace kovira::groups::groupinvitedialog
