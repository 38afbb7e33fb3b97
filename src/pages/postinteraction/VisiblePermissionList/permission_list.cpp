/*
 * Fills a picker with the audiences a post can have, keeps the choice as marks on the rows, and
 * hands the result on. The first answer builds listData_ and settles the starting choice; later
 * answers, asked for when SCHOOL_UPDATE_COMPLETE arrives, replace only school_. A tap changes the
 * marks, after which the complete button is worked out anew. On completion the marks are read back
 * as flags and friend ids: a post without an id only announces them by event, while an existing
 * one is first updated on the server.
 */
#include "pages/postinteraction/VisiblePermissionList/permission_list.h"

#include <algorithm>

#include "host/native/kv_feedback.h"
#include "pages/common/event_names.h"
#include "pages/common/toast.h"
#include "runtime/nuv/interp.h"
#include "runtime/nuv/split.h"

namespace kovira::postinteraction::visiblepermissionlist {
namespace {

constexpr const char* PERMISSION_LIST_URL = "ext2/kovira/feed/visibleList";
constexpr const char* PERMISSION_UPDATE_URL = "ext2/kovira/feed/visibleUpdate";
constexpr const char* FEED_TYPE_AUDIO = "3";

bool isFriend(const Map& row) {
    return row.text("type") == PERMISSION_USER;
}

}  // namespace

void PermissionList::build() {
    picker_.build({.title = "谁可以看",
                   .revealDelay = context_.isIOS() ? 0.1 : 0,
                   .onSelect = [this](int row) { selectCell(row); },
                   .onComplete = [this] { completeAction(); },
                   .hasGround = !context_.isIOS()});
    requestListData();
    onEvent(context_, SCHOOL_UPDATE_COMPLETE, [this] {
        nuv::println("PermissionList SCHOOL_UPDATE_COMPLETE");
        requestListData();
    });
}

void PermissionList::requestListData() {
    const Map params{
        {"feedId", originFeedId_}, {"feedType", originFeedType_}, {"isAlbum", input_.text("isAlbum", "0")}};
    context_.toast().showLoading();
    // A call without an answer fails like a refusal: a first list then ends in the invite state.
    httpClient_.post(PERMISSION_LIST_URL, params, [this](const HttpResult& result) {
        context_.toast().endLoading();
        if (!result.success) return resetListView();
        // An empty list marks the first answer. Both that path and a failure end in resetListView,
        // which leaves at least one row, so later answers take the refresh path and the user's
        // marks survive them.
        if (listData_.empty()) return handleSuccessData(result.data());
        handleRefreshData(result.data());
    });
}

void PermissionList::handleSuccessData(const Map& data) {
    const Array friends = data.array("friendList");
    school_ = data.map("school");
    // The row and school_ are one record here, so chooseAtStart can pass school_ to choose, which
    // finds the row by isSame.
    if (!school_.empty()) listData_.add(school_.put("type", PERMISSION_SCHOOL));
    if (!friends.empty()) listData_.add(Map{{"type", PERMISSION_ALL}});
    if (Map self = data.map("self"); !self.empty()) listData_.add(self.put("type", PERMISSION_ONLY_ME));
    addFriendRows(friends);
    // Runs after the friend rows are in, because it counts the chosen ones among them.
    chooseAtStart(friends.size());
    resetListView();
}

/// The input's friends, if it names any, hold over those that the server has chosen.
void PermissionList::addFriendRows(const Array& friends) {
    const auto selectedIds = nuv::split(input_.text("selectIds"), ",");
    for (Map& row : friends.maps()) {
        // With selectIds "12,15" and friends 12, 13 and 15, the first and last are marked and 13
        // is unmarked, whatever the server said. Without ids the server's marks stand.
        if (!selectedIds.isEmpty()) setSelectItem(row, selectedIds.contains(userIdOf(row)));
        listData_.add(row.put("type", PERMISSION_USER));
    }
}

// Settles marks that may conflict, in the order school, only me, all friends. If 3 of 3 friends
// are marked, the row for all replaces their marks; if 2 of 3 are, none of the branches applies
// and the marks stay.
void PermissionList::chooseAtStart(int friendCount) {
    if (!school_.empty() && (input_.text("isSelectSchool") == "1" || isSelectItem(school_))) {
        choose(school_);
        setShowedSchoolNewTips();
    } else if (isChosen(PERMISSION_ONLY_ME)) {
        choose(rowOfType(PERMISSION_ONLY_ME));
    } else if (std::ssize(selectedFriends()) == friendCount) {
        choose(rowOfType(PERMISSION_ALL));
    }
}

void PermissionList::handleRefreshData(const Map& data) {
    if (data.map("school").empty()) return;
    // The row keeps the first record and its mark; only the answer to whether the school can be
    // chosen comes from the new one.
    school_ = data.map("school");
    updateCompleteButton();
    if (!isChosen(PERMISSION_SCHOOL)) return;
    context_.after(1, [this] {
        // The window may have closed during the delay, and a page must not open or a toast show on
        // its behalf then.
        if (!context_.window().isClosed()) checkGotoSchoolPage();
    });
}

void PermissionList::resetListView() {
    if (listData_.empty()) listData_.add(Map{{"type", PERMISSION_NO_DATA}});
    picker_.resetListView(listData_);
    updateCompleteButton();
}

void PermissionList::selectCell(int row) {
    context_.native().feedback().impactOccurred(0);
    // Rows count from 1, as in listData_, so a list of 4 takes rows 1 to 4.
    if (picker_.isEmpty() || row < 1 || row > listData_.size()) return;

    const Map tapped = listData_.map(row);
    // A second tap takes the choice back, which can leave nothing chosen; updateCompleteButton
    // then disables completion.
    if (isSelectItem(tapped)) {
        setSelectItem(tapped, false);
        picker_.reloadRow(row);
    } else {
        choose(tapped);
        explainChoice(tapped.text("type"));
    }
    updateCompleteButton();
}

/// Chooses the row, and unchooses those that cannot go with it.
void PermissionList::choose(const Map& chosen) {
    for (int index = 1; index <= listData_.size(); ++index) {
        const Map row = listData_.map(index);
        // Marks survive only between friends: with friend A marked, choosing friend B keeps both,
        // while choosing the school, all or only me clears A.
        const bool isSelected = row.isSame(chosen) || (isSelectItem(row) && isFriend(row) && isFriend(chosen));
        if (isSelected == isSelectItem(row)) continue;
        setSelectItem(row, isSelected);
        picker_.reloadRow(index);
    }
}

void PermissionList::explainChoice(std::string_view type) {
    if (type == PERMISSION_SCHOOL) {
        // While the school cannot be chosen, the hint is held back and its flag stays unset, so it
        // can still show on a later tap.
        if (selectSchoolCanComplete()) showHintOnce("has_school_toast_show_over", "选择该项才会被“同学”看到");
        checkGotoSchoolPage();
        setShowedSchoolNewTips();
    } else if (type == PERMISSION_ALL && !rowOfType(PERMISSION_SCHOOL).empty()) {
        showHintOnce("has_all_toast_show_over", "不会被“同学”看到");
    }
}

void PermissionList::showHintOnce(std::string_view key, std::string_view hint) {
    if (context_.utility().getUserBoolean(key, false)) return;
    context_.toast().show(hint);
    context_.utility().saveUserBoolean(key, true);
}

/// While the school cannot be chosen, leads to where that is mended, or says why.
void PermissionList::checkGotoSchoolPage() {
    if (selectSchoolCanComplete()) return;
    const std::string schoolGoto = school_.text("schoolGoto");
    if (schoolGoto.empty()) return toastUnlessEmpty(context_, school_.text("toast"));
    context_.navigator().open(Route::parse(schoolGoto));
}

// Called when the school is chosen, at the start or by a tap, and when the view disappears. It
// writes the same value each time, so repeated calls do no harm.
void PermissionList::setShowedSchoolNewTips() {
    context_.utility().saveSystemBoolean(schoolNewTipsKey(context_), true);
}

void PermissionList::updateCompleteButton() {
    if (picker_.isEmpty()) return picker_.completeButton().setEmpty();
    // A marked school is not enough by itself: its latest record must also have canComplete at 1.
    // For other choices one marked row will do.
    picker_.completeButton().setCanComplete(
        isChosen(PERMISSION_SCHOOL) ? selectSchoolCanComplete() : std::ranges::any_of(listData_.maps(), isSelectItem));
}

/// The first, or an empty map.
Map PermissionList::rowOfType(std::string_view type) const {
    for (const Map& row : listData_.maps()) {
        if (row.text("type") == type) return row;
    }
    return {};
}

/// Those who are chosen, alone or among all.
std::vector<Map> PermissionList::selectedFriends() const {
    // Choosing all clears the marks of the single friends, so their rows are taken here without
    // looking at them.
    const bool isAllChosen = isChosen(PERMISSION_ALL);
    std::vector<Map> friends;
    for (const Map& row : listData_.maps()) {
        if (isFriend(row) && (isAllChosen || isSelectItem(row))) friends.push_back(row);
    }
    return friends;
}

void PermissionList::completeAction() {
    if (picker_.isEmpty())
        return context_.navigator().open({"InviteAlertViewController", {{"logSource", "feed_can_seen"}}});
    if (originFeedId_.empty()) {
        notifyComplete();
    } else {
        updateVisible();
    }
    // Logs the click and not its outcome: for an existing post the server has not answered yet.
    logClickComplete();
}

// The request has no flag for all friends; that choice travels as the ids of every friend row. The
// event in notifyComplete carries both.
void PermissionList::updateVisible() {
    const std::string ids = selectUserIdsValue();
    const Map params{{"feedId", originFeedId_},
                     {"school", flagOf(PERMISSION_SCHOOL)},
                     {"isSelf", flagOf(PERMISSION_ONLY_ME)},
                     {"friends", ids}};
    context_.toast().showLoading();
    nuv::println("PermissionList updateVisible selectIds: " + ids);
    httpClient_.post(PERMISSION_UPDATE_URL, params, [this](const HttpResult& result) {
        context_.toast().endLoading();
        // Only a successful update announces the choice and closes the page. After a failure the
        // picker stays open with its marks, and the toast falls back to NETWORK_ERROR if the reply
        // has no text.
        if (result.success) notifyComplete();
        toastUnlessEmpty(context_, result.response.text("em", result.success ? "" : NETWORK_ERROR));
    });
}

void PermissionList::notifyComplete() {
    const std::string ids = selectUserIdsValue();
    nuv::println("PermissionList notifyComplete selectIds: " + ids);
    postEvent(context_, VISIBLE_PERMISSIONS_COMPLETE, NATIVE + ZYL,
              Map{{"feedId", originFeedId_},
                  {"isOnlyMeself", flagOf(PERMISSION_ONLY_ME)},
                  {"isAudio", originFeedType_ == FEED_TYPE_AUDIO ? "1" : "0"},
                  {"feedType", originFeedType_},
                  {"isSelectSchool", flagOf(PERMISSION_SCHOOL)},
                  {"isSelectAll", flagOf(PERMISSION_ALL)},
                  {"selectIds", ids}});
    context_.navigator().close();
}

void PermissionList::logClickComplete() {
    context_.track("specify_finish_clk", {{"is_school", flagOf(PERMISSION_SCHOOL)},
                                          {"is_fill", flagOf(PERMISSION_ALL)},
                                          {"is_self", flagOf(PERMISSION_ONLY_ME)},
                                          {"friend_id", selectUserIdsValue()},
                                          {"feed_id", originFeedId_}});
}

}  // namespace kovira::postinteraction::visiblepermissionlist
