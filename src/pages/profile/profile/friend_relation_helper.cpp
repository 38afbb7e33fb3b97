/*
 * Sends, accepts or refuses a friend request for the user that `ProfileHelper` names. For what is
 * posted from here, only a reply that is ok leads to an event, so listeners do not hear of a
 * change that failed. Requests and their success events share `relationParams`, which reads the
 * helper anew on each call.
 */
#include "pages/profile/profile/friend_relation_helper.h"

#include "pages/common/event_names.h"
#include "pages/common/goto_helper.h"

namespace kovira::profile::profile {

bool canAccept(const Map& profile) {
    return profile.text("buttonShowType") == "accept";
}

void FriendRelationHelper::sendRequest() {
    if (shouldGotoApplyPage(context_)) {
        // The composer takes over: this path posts and tracks nothing itself, but hands the log
        // fields on as JSON.
        return gotoApplyPage(context_, relationParams().put("logMapStr", toJson(logMap())));
    }
    httpHelper_.doPost(ErrorToast::On, "/ext/kovira/relation/acceptRecommend", relationParams(),
                       [this](const Reply& reply) {
                           if (!reply.ok()) return;
                           sendSuccessEvent(SEND_REQUEST_SUCCESS);
                           context_.toast().show("已发送朋友申请");
                       });
    // Stands outside the reply, so an attempt is tracked even when the server turns it down.
    context_.track("send_invite", logMap());
}

void FriendRelationHelper::accept() {
    if (!helper_.userId.empty()) answerRequest("/ext/kovira/relation/accept", ACCEPT_FRIEND_REQUEST);
}

void FriendRelationHelper::refuse() {
    answerRequest("/ext/kovira/relation/refuse", REFUSE_FRIEND_REQUEST);
}

void FriendRelationHelper::answerRequest(std::string_view path, const char* event) {
    // Only the pointer is kept until the reply, so `event` must be a string that lives on, such as
    // a constant.
    httpHelper_.doPost(ErrorToast::On, path, relationParams(), [this, event](const Reply& reply) {
        if (!reply.ok()) return;
        sendSuccessEvent(event);
        postEvent(context_, REFRESH_USER, NATIVE + ZYL, Map{{"remoteid", helper_.userId}});
    });
}

void FriendRelationHelper::sendSuccessEvent(std::string_view event) {
    postEvent(context_, event, NATIVE + ZQ + ZYL, relationParams());
}

Map FriendRelationHelper::relationParams() const {
    return {{"remoteid", helper_.userId}, {"type", "userProfile"}, {"pageSource", helper_.source}};
}

Map FriendRelationHelper::logMap() const {
    return {{"remote_id", helper_.userId}, {"invite_type", inviteType()}, {"source", "profile"}};
}

// For example, the source `im_page_recommend_list` gives `contactRec`, and one that matches
// nothing gives `school`.
std::string_view FriendRelationHelper::inviteType() const {
    if (helper_.source == "window_parse_code") return "single_code";
    for (const char* list : {"friend_page_friend_list", "friend_page_invite_list", "friend_page_recommend_list",
                             "im_page_recommend_list"}) {
        if (helper_.source == list) return "contactRec";
    }
    return "school";
}

}  // namespace kovira::profile::profile
