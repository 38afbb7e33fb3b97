#include "pages/friends/friendlist/friend_list_page.h"

#include <utility>

#include "host/native/kv_app_config.h"
#include "host/native/kv_contact_helper.h"
#include "host/native/kv_friend_list_cache.h"
#include "pages/common/event_names.h"
#include "pages/common/page_frame.h"
#include "pages/common/space_cell.h"
#include "pages/friends/friendlist/cell/add_friend_cell.h"
#include "pages/friends/friendlist/cell/candidate_cells.h"
#include "pages/friends/friendlist/cell/friend_cell.h"
#include "pages/friends/friendlist/cell/invite_cell.h"
#include "pages/friends/friendlist/cell/title_cell.h"
#include "pages/friends/friendlist/cell/upgrade_cells.h"
#include "pages/friends/friendlist/row_model.h"
#include "pages/friends/upgrade_flow.h"
#include "runtime/foundation/global_event_util.h"

namespace kovira::friends::friendlist {
namespace {

constexpr const char* BUTTON_SOURCE = "friendpage_button";
constexpr int ADD_FRIEND_CONFIG_GROUP = 29;
constexpr double CLOSE_THRESHOLD_Y = 80;

// The statuses of the friend-slot upgrade.
constexpr int STATUS_UNACTIVE = 1;
constexpr int STATUS_ACTIVE = 2;

/// A row of the page's own making, whose theme also stands for its type and its user.
Map ownRow(std::string_view cellType, std::string_view theme) {
    return {{KEY_USE_ID, cellType}, {"theme", theme}, {"type", theme}, {"userid", theme}};
}

Map contactIndexRow() {
    return ownRow(CELL_TYPE_RECOMMEND, THEME_CONTACT_INDEX)
        .put("icon", hostImage("/s1/u/ehbehgfg/ic_contact_index.png"))
        .put("title", "发现通讯录朋友")
        .put("text", "看看有谁在Kovira");
}

/// The entries of a payload's list, marked as rows of a type.
Array rowsOf(const Map& payload, std::string_view cellType) {
    Array rows;
    for (Map& entry : payload.array("list").maps()) {
        rows.add(entry.put(KEY_USE_ID, cellType));
    }
    return rows;
}

/// A section: its rows under their title, or nothing at all.
Array titled(std::string_view title, const Array& rows) {
    return rows.empty() ? rows : Array{TitleCell::newTitleData(title)}.addAll(rows);
}

/// Takes the target's user out of a payload's list, and tells whether it was there.
bool removeEntries(const Map& payload, const Map& target) {
    Array list = payload.array("list");
    const int sizeBefore = list.size();
    for (const Map& entry : list.maps()) {
        if (entry.get("theme") == target.text("theme") && entry.get("userid") == target.text("userid"))
            list.remove(entry);
    }
    return list.size() < sizeBefore;
}

}  // namespace

void FriendListPage::onCreate() {
    initView();
    initData();
    initEvent();
}

void FriendListPage::onResume() {
    if (std::exchange(hasHandleAction_, true)) return;
    if (context_.window().extraInitMap().text(KEY_ACTION) == ACTION_FROM_UPGRADE_SHOW_CODE_DIALOG) {
        showInviteDialog(context_, SOURCE_FRIEND_UPDATE);
    }
}

void FriendListPage::onForeground() {
    startParseCode();
}

void FriendListPage::onDestory() {
    timer_.stop();
}

void FriendListPage::initView() {
    initAdapter();
    PullToClose{.threshold = CLOSE_THRESHOLD_Y}.watch(context_, tableView_);
    updateAllModels();
    context_.window().add(VStack{Label("朋友").font(TITLE).gravity(CenterHorizontal).margins(26, 0, 12, 0),
                                 tableView_.fillParent().padding(0, 0, context_.window().safeArea().bottom, 0)}
                              .fillParent());
}

void FriendListPage::initAdapter() {
    const auto fill = [this](auto& cell, int row) { cell.fillData(cellDataList_.map(row)); };
    const auto onAccept = [this](const Map& row) { accept(row, BUTTON_SOURCE); };
    const auto onRefuse = [this](const Map& row) { refuse(row, BUTTON_SOURCE); };

    tableView_.rowCount([this] { return cellDataList_.size(); })
        .reuseId([this](int row) { return cellDataList_.map(row).text(KEY_USE_ID, CELL_TYPE_SPACE); })
        .cell<SpaceCell>(CELL_TYPE_SPACE, fill)
        .cell<TitleCell>(CELL_TYPE_TITLE, fill)
        .cell<InviteCell>(CELL_TYPE_INVITE_CODE, fill)
        .cell<ApplicantCell>(CELL_TYPE_APPLICANT, fill, onAccept, onRefuse)
        .cell<UnactiveUpgradeCell>(CELL_TYPE_UNACTIVE_UPGRADE, fill, [this] { checkUpgrade(); })
        .cell<ActiveUpgradeCell>(CELL_TYPE_ACTIVE_UPGRADE, fill)
        .cell<FriendCell>(CELL_TYPE_FRIEND, fill)
        .cell<AddFriendCell>(CELL_TYPE_ADD_FRIEND, [](AddFriendCell& cell, int) { cell.fillData(); })
        .cell<RecommendCell>(CELL_TYPE_RECOMMEND, fill, onAccept, onRefuse)
        .onWillAppear([this](int row) { reportExposure(cellDataList_.map(row)); });
}

void FriendListPage::initData() {
    context_.native().friendListCache().read([this](const Map& record) {
        if (friendRespSuccess_) return;
        friendResponse_ = record;
        handleFriendResposne(record);
    });
    refreshFriends();
    refreshApplicants();

    const bool hasPermission = hasContactPermission();
    requestRecommend(hasPermission, /*userTrigger=*/false);
    if (hasPermission) context_.native().contactHelper().uploadContact(/*userTriggered=*/false, [](bool) {});

    const std::string source = context_.window().extraInitMap().text(KEY_SOURCE);
    context_.track("friend_profile", source.empty() ? Map() : Map{{"source", source}});
    friendHelper_.getShareCode();
}

void FriendListPage::initEvent() {
    for (const char* event : {ACCEPT_FRIEND_REQUEST, REFUSE_FRIEND_REQUEST, REFRESH_FRIEND_LIST}) {
        onEvent(context_, event, [this] { refreshApplicantsAndFriends(); });
    }
    onEvent(context_, PROFILE_DELETE_FRIEND, [this] { refreshFriends(); });
    onEvent(context_, SEND_REQUEST_SUCCESS, [this](const Map& request) {
        removeRecommendCell({{"userid", request.text("remoteid")}, {"theme", request.text("theme")}});
    });
    onEvent(context_, USER_INFORMATION_UPDATE_REMARK,
            [this](const Map& change) { changeRemark(change.text("remoteId"), change.text("remark")); });
}

void FriendListPage::refreshFriends() {
    friendHelper_.requestFriends("friend", [this](const Reply& reply) {
        hasFriendResponse_ = true;
        if (!reply.ok()) return updateAllModels();
        friendRespSuccess_ = true;
        friendResponse_ = reply.data();
        handleFriendResposne(friendResponse_);
    });
}

void FriendListPage::refreshApplicants() {
    friendHelper_.requestApplicants([this](const Map& payload) {
        applicantResponse_ = payload;
        hasApplicantResponse_ = true;
        handleApplicantResponse(payload);
    });
}

void FriendListPage::refreshApplicantsAndFriends() {
    refreshApplicants();
    refreshFriends();
}

void FriendListPage::requestRecommend(bool hasPermission, bool userTrigger) {
    friendHelper_.requestRecommend(hasPermission, [this, userTrigger](const Map& payload) {
        recommendResponse_ = payload;
        handleRecommendResponse(payload, userTrigger);
    });
}

bool FriendListPage::hasContactPermission() const {
    return context_.native().contactHelper().hasContactReadPermission();
}

void FriendListPage::handleApplicantResponse(const Map& payload) {
    applicantItemModels_ = titled("新的朋友", rowsOf(payload, CELL_TYPE_APPLICANT));
    updateAllModels();
}

void FriendListPage::handleFriendResposne(const Map& payload) {
    friendsCount_ = payload.array("list").size();

    Array rows;
    Map upgrade = payload.map("friendsUpgrade");
    if (upgrade.integer("status") == STATUS_UNACTIVE) {
        rows.add(upgrade.put(KEY_USE_ID, CELL_TYPE_UNACTIVE_UPGRADE));
    } else if (upgrade.integer("status") == STATUS_ACTIVE) {
        rows.add(upgrade.put(KEY_USE_ID, CELL_TYPE_ACTIVE_UPGRADE));
        startCountDownTimer(secondsLeftOf(upgrade));
    }
    rows.addAll(rowsOf(payload, CELL_TYPE_FRIEND));

    const Map config = context_.native().appConfig().getAppConfigWithMark(ADD_FRIEND_CONFIG_GROUP);
    if (payload.number("friendCanAdd") > 0 && config.text("add_friend_cell_switch", "1") == "1") {
        rows.add(ownRow(CELL_TYPE_ADD_FRIEND, THEME_ADD_FRIEND));
    }

    friendItemModels_ = titled("我的朋友", rows);
    updateAllModels();
}

void FriendListPage::handleRecommendResponse(const Map& payload, bool userTrigger) {
    Array rows = rowsOf(payload, CELL_TYPE_RECOMMEND);
    if (userTrigger && rows.empty()) context_.toast().show(payload.text("list_empty_tips"));
    if (!hasContactPermission() && payload.integer("ignore") != 1) rows.insert(1, contactIndexRow());

    recommendItemModels_ = titled("朋友推荐", rows);
    if (showsRecommendations()) updateAllModels();
}

Array FriendListPage::getTopModels() const {
    return {TitleCell::newTitleData(friendsCount_ > 0 ? "邀请朋友来Kovira" : "邀请第一个朋友来Kovira"),
            Map{{KEY_USE_ID, CELL_TYPE_INVITE_CODE}}};
}

void FriendListPage::updateAllModels() {
    cellDataList_ = getTopModels().addAll(applicantItemModels_).addAll(friendItemModels_);
    if (showsRecommendations()) cellDataList_.addAll(recommendItemModels_);
    tableView_.reload();
}

void FriendListPage::startCountDownTimer(std::int64_t secondsLeft) {
    timer_.countDown(secondsLeft, 1, [this](std::int64_t seconds) {
        const auto banners = tableView_.visibleRows<ActiveUpgradeCell>();
        if (banners.empty()) return;
        banners.front()->updateTime(seconds);
        banners.front()->updateDesc();
    });
}

void FriendListPage::reportExposure(const Map& row) {
    const std::string type = row.text(KEY_USE_ID);
    if (type == CELL_TYPE_APPLICANT || (type == CELL_TYPE_RECOMMEND && row.text("theme") != THEME_CONTACT_INDEX)) {
        friendHelper_.recommendFriendShow(row);
        friendHelper_.logShow(row, row.map("logMap"));
    } else if (type == CELL_TYPE_ADD_FRIEND) {
        friendHelper_.logShow(row, {{"theme", THEME_ADD_FRIEND}});
    }
}

void FriendListPage::accept(const Map& row, std::string_view pageSource) {
    const std::string theme = row.text("theme");
    if (theme == THEME_INVITE) {
        friendHelper_.acceptRequest(row, pageSource, [this] { refreshApplicantsAndFriends(); });
    } else if (theme == THEME_RECOMMEND) {
        friendHelper_.acceptRecommend(row, pageSource, [this, row] { removeRecommendCell(row); });
    } else if (theme == THEME_CONTACT_INDEX) {
        findContacts();
    }
}

void FriendListPage::refuse(const Map& row, std::string_view pageSource) {
    const std::string theme = row.text("theme");
    if (theme == THEME_INVITE) {
        friendHelper_.refuseRequest(row, pageSource, [this] { refreshApplicants(); });
    } else if (theme == THEME_RECOMMEND) {
        friendHelper_.refuseRecommend(row, pageSource, [this, row] { removeRecommendCell(row); });
    } else if (theme == THEME_CONTACT_INDEX) {
        friendHelper_.refuseRecommend(row, pageSource,
                                      [this] { handleRecommendResponse(recommendResponse_.put("ignore", 1)); });
    }
}

void FriendListPage::findContacts() {
    context_.native().contactHelper().uploadContact(
        /*userTriggered=*/true, [this](bool) { requestRecommend(hasContactPermission(), /*userTrigger=*/true); });
    context_.track("find_more_friend_buttonclick", {{"source", "friend_page"}});
}

void FriendListPage::removeRecommendCell(const Map& target) {
    if (removeEntries(applicantResponse_, target)) handleApplicantResponse(applicantResponse_);
    if (removeEntries(recommendResponse_, target)) handleRecommendResponse(recommendResponse_);
}

void FriendListPage::checkUpgrade() {
    friendHelper_.activeList([this](const Map& activation) {
        if (activation.empty()) return;
        showActiveSuccessDialog(context_, toJson(activation));
        friendResponse_.put("friendsUpgrade", activation.map("friendsUpgrade"))
            .put("friendCanAdd", activation.number("canInvite") + activation.number("canUpgrade"));
        handleFriendResposne(friendResponse_);
    });
    context_.track("kovira-click-relation.friend_page-banner.update", {{"friend_num", std::to_string(friendsCount_)}});
}

void FriendListPage::changeRemark(std::string_view remoteId, const std::string& remark) {
    const auto index = FriendHelper::findFriendIndexById(remoteId, friendItemModels_);
    if (!index) return;
    Map user = friendItemModels_.map(*index).map("userinfo");
    user.put("remark", remark).put("name", remark.empty() ? user.text("realName") : remark);
    tableView_.reload();
    friendHelper_.updateFriendCache(friendItemModels_);
}

void FriendListPage::startParseCode() {
    context_.instance<GlobalEventUtil>().postEvent2Native(KOVIRA_PARSE_CODE, Map{{"from", "friendList"}});
}

}  // namespace kovira::friends::friendlist
