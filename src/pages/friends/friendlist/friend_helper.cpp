/*
 * Sends the friend list's requests and settles their replies. Most go through post, which leaves
 * errors to the HTTP helper's toast and reports success alone, or through postAddition, which
 * tells the user about a refusal itself. Around them it keeps the share code once fetched, the ids
 * of rows whose showing was already reported, and the native cache of friends in step with the
 * list. Pages learn of results through callbacks, and of handled recommendations also through a
 * posted event.
 */
#include "pages/friends/friendlist/friend_helper.h"

#include "host/native/kv_alert.h"
#include "host/native/kv_friend_list_cache.h"
#include "pages/common/event_names.h"
#include "pages/common/goto_helper.h"
#include "pages/friends/friend_full.h"
#include "pages/friends/friendlist/row_model.h"

namespace kovira::friends::friendlist {
namespace {

constexpr const char* REMOVE_RECOMMEND_CELL = "REMOVE_RECOMMEND_CELL";
constexpr const char* LOG_SOURCE = "friend_page";

Map relationParams(const Map& row, std::string_view pageSource) {
    Map params{{"remoteid", row.text("userid")}, {"type", row.text("type")}, {"pageSource", pageSource}};
    // Sent just when the row has one, so the server doesn't get an empty field.
    if (const std::string transmit = row.text("transmit"); !transmit.empty()) params.put("transmit", transmit);
    return params;
}

// Goes by the cell type, since rows of several kinds share one list and may carry a userid too.
bool isFriend(const Map& row) {
    return row.text(KEY_USE_ID) == CELL_TYPE_FRIEND;
}

}  // namespace

// Answers from memory once a code is there, and then calls back before it returns. Called without
// a callback it fetches ahead quietly, with no toast.
void FriendHelper::getShareCode(const DataCallback& onSuccess) {
    if (shareCode_) {
        if (onSuccess) onSuccess(*shareCode_);
        return;
    }
    if (onSuccess) context_.toast().show("正在获取口令");
    httpHelper_.doPost(ErrorToast::Off, "/ext/kovira/relation/shareCodeV2", {}, [this, onSuccess](const Reply& reply) {
        // An empty reply isn't kept either, so the next call asks the server again.
        if (!reply.ok() || reply.data().empty()) return;
        shareCode_ = reply.data();
        if (onSuccess) onSuccess(*shareCode_);
    });
}

// The callback runs after a failed request as well, so the caller can't take it as a sign of
// success.
void FriendHelper::requestApplicants(const DataCallback& callback) {
    httpHelper_.doPost(ErrorToast::On, "/ext2/kovira/relation/inviteList", {},
                       [callback](const Reply& reply) { callback(reply.data()); });
}

void FriendHelper::requestFriends(std::string_view pageSource, const BaseHttpHelper::Callback& callback) {
    httpHelper_.doPost(ErrorToast::On, "/ext/kovira/relation/friends", {{"pageSource", pageSource}},
                       [this, callback](const Reply& reply) {
                           // A failed request leaves the cache as it was, so the last good list
                           // survives. The caller still gets the whole reply and must check it.
                           if (reply.ok()) writeCache(reply.data().array("list"));
                           callback(reply);
                       });
}

void FriendHelper::requestRecommend(bool hasPermission, const DataCallback& onSuccess) {
    post("/ext2/kovira/user/recommend/listV2", {{"addressBookSwitch", hasPermission ? 1 : 0}}, onSuccess);
}

void FriendHelper::activeList(const DataCallback& onSuccess) {
    post("/ext/kovira/relation/activeList", {}, onSuccess);
}

void FriendHelper::acceptRequest(const Map& row, std::string_view pageSource, const Done& onSuccess) {
    postAddition("/ext/kovira/relation/accept", relationParams(row, pageSource), onSuccess);
}

void FriendHelper::refuseRequest(const Map& row, std::string_view pageSource, const Done& onSuccess) {
    // onSuccess is called without a test, so it must not be empty; the same holds for the other
    // methods that take a Done.
    post("/ext/kovira/relation/refuse", relationParams(row, pageSource), [onSuccess](const Map&) { onSuccess(); });
}

void FriendHelper::acceptRecommend(const Map& row, std::string_view pageSource, const Done& onSuccess) {
    Map params = relationParams(row, pageSource);
    const Map logRecord{{"remote_id", row.text("userid")}, {"invite_type", "contactRec"}, {"source", LOG_SOURCE}};
    // The apply page takes over from here: nothing is posted, onSuccess isn't called and the row
    // stays. The log record travels along as text, as this method won't track it on that path.
    if (shouldGotoApplyPage(context_)) {
        return gotoApplyPage(context_, params.put("theme", row.text("theme")).put("logMapStr", toJson(logRecord)));
    }
    // The row is captured by value because the reply comes later. The caller's own update runs
    // first, and then the event tells other listeners.
    postAddition("/ext/kovira/relation/acceptRecommend", params, [this, row, logRecord, onSuccess] {
        onSuccess();
        announceRemoval(row);
        context_.track("send_invite", logRecord);
    });
}

void FriendHelper::refuseRecommend(const Map& row, std::string_view pageSource, const Done& onSuccess) {
    post("/ext/kovira/relation/refuseRecommend", relationParams(row, pageSource), [this, row, onSuccess](const Map&) {
        onSuccess();
        announceRemoval(row);
    });
}

void FriendHelper::reportUser(std::string_view userId) {
    post("/ext/kovira/relation/report", {{"remoteid", userId}},
         [this](const Map&) { context_.toast().show("已举报"); });
}

void FriendHelper::deleteUser(std::string_view userId, const Done& onSuccess) {
    post("/ext/kovira/relation/broken", {{"remoteid", userId}}, [onSuccess](const Map&) { onSuccess(); });
}

void FriendHelper::recommendFriendShow(const Map& row) {
    // The theme is tested first, so rows of other themes don't enter the set. insert yields true
    // for a new id alone, which makes a row that scrolls in and out count once.
    if (row.text("theme") != THEME_RECOMMEND || !recommendExposeSet_.insert(getLogId(row)).second) return;
    httpHelper_.doPost(
        ErrorToast::Off, "/ext2/kovira/relation/recommendShow",
        {{"type", row.text("type")}, {"transmit", row.text("transmit")}, {"remoteId", row.text("userid")}});
}

void FriendHelper::logShow(const Map& row, Map logMap) {
    logMap.put("source", LOG_SOURCE);
    // A set of its own, so that this report and the one in recommendFriendShow don't use up each
    // other's first showing.
    if (logExposeSet_.insert(getLogId(row)).second) context_.track("friend_show", logMap);
}

// Positions count from 1 and include rows of other kinds: in a title, friend a and friend b,
// looking for b gives 3. Without a match the result is empty, not 0.
std::optional<int> FriendHelper::findFriendIndexById(std::string_view id, const Array& rows) {
    for (int index = 1; index <= rows.size(); ++index) {
        if (isFriend(rows.map(index)) && rows.map(index).text("userid") == id) return index;
    }
    return std::nullopt;
}

// Takes the page's mixed rows and keeps the friends, so titles and banners don't reach the cache.
// With no friends left it writes an empty list.
void FriendHelper::updateFriendCache(const Array& rows) {
    Array friends;
    for (const Map& row : rows.maps()) {
        if (isFriend(row)) friends.add(row);
    }
    writeCache(friends);
}

// Theme and type are part of the id, so one user listed in two ways is reported for both: theme
// "x", type "y" and user "7" give "x_y_7".
std::string FriendHelper::getLogId(const Map& row) {
    return row.text("theme") + "_" + row.text("type") + "_" + row.text("userid");
}

void FriendHelper::post(std::string_view path, const Map& params, const DataCallback& onSuccess) {
    httpHelper_.doPost(ErrorToast::On, path, params, [onSuccess](const Reply& reply) {
        if (reply.ok()) onSuccess(reply.data());
    });
}

void FriendHelper::postAddition(std::string_view path, const Map& params, const Done& onSuccess) {
    // The helper's own error toast is off because the branches below speak to the user, and a full
    // list calls for a dialog instead of a toast.
    httpHelper_.doPost(ErrorToast::Off, path, params, [this, onSuccess](const Reply& reply) {
        if (reply.ok()) {
            onSuccess();
        } else if (reply.code == FRIEND_FULL_CODE) {
            showFriendFullDialog(context_);
        } else {
            context_.toast().show(reply.message);
        }
    });
}

// Type and theme go along with the id, so a listener can tell apart two rows of the same user.
void FriendHelper::announceRemoval(const Map& row) {
    postEvent(context_, REMOVE_RECOMMEND_CELL, NATIVE,
              Map{{"userId", row.text("userid")}, {"type", row.text("type")}, {"theme", row.text("theme")}});
}

void FriendHelper::writeCache(const Array& friends) {
    context_.native().friendListCache().write({{"list", friends}});
}

void showFriendFullDialog(Context& context) {
    constexpr const char* notice = "你的朋友数已到上限";
    KVAlert(context)
        .setAlert(context.isIOS() ? notice : "", context.isIOS() ? "" : notice, AlertStyle::Alert)
        .addAction("我知道了", ActionStyle::Default)
        .addAction("我要更多朋友位置", ActionStyle::Default,
                   [&context] { context.toast().show("已反馈至开发团队，我们会尽快调整"); })
        .show();
    context.track("friend_full_dialog_show");
}

void showActiveSuccessDialog(Context& context, std::string_view activationJson) {
    context.navigator().open({"ACTIVE_SUCCESS_GOTO", {{"extraInitMapStr", activationJson}, {"fromFriend", "1"}}});
}

}  // namespace kovira::friends::friendlist
