// The friends pages' calls. Their client calls nothing back for a call without an answer, and says "网络异常" for
// the calls that ask it to.

#include "whole/no_answer.h"

namespace kovira {
namespace {

// Runs the friends pages through the shared NoAnswer test, one Call per request that gets no
// answer. A row's steps open the page; where a user action sends the request, it stands apart in
// act, and again repeats it. Rows with the same path differ in what sends it: relation/refuse goes
// out from the friend list and from the accept pop-up. Rows without toasts, such as both accepts,
// are the calls whose failure is silent, while both refusals list the message. C++20 wants
// designators in the order Call declares its members, and gtest wants the generated names unique.
INSTANTIATE_TEST_SUITE_P(
    Friends, NoAnswer,
    testing::Values(
        Call{.name = "FriendsReply",
             .path = "/ext/kovira/relation/friends",
             .steps = opening("FriendList"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "RequestsReply",
             .path = "/ext2/kovira/relation/inviteList",
             .steps = opening("FriendList"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "RequestsReloadAfterARefusal",
             .path = "/ext2/kovira/relation/inviteList",
             .steps = opening("FriendList"),
             .act = tappingOn("拒绝"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Recommendations",
             .path = "/ext2/kovira/user/recommend/listV2",
             .steps = opening("FriendList"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "ShareCodeFetchedAhead",
             .path = "/ext/kovira/relation/shareCodeV2",
             .steps = opening("FriendList")},
        Call{.name = "Refuse",
             .path = "/ext/kovira/relation/refuse",
             .steps = opening("FriendList"),
             .act = tappingOn("拒绝"),
             .again = tappingOn("拒绝"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "AddARecommendation",
             .path = "/ext/kovira/relation/acceptRecommend",
             .steps = opening("FriendList"),
             .act =
                 [](Story& story) {
                     // The button has to be scrolled into view before it can be tapped. The repeat
                     // below is a bare tap, so it relies on the list staying where this scroll
                     // left it and on the recommendation keeping its button after the failed call.
                     story.scrollTo("添加");
                     story.tap("添加");
                 },
             .again = tappingOn("添加")},
        Call{.name = "IgnoreARecommendation",
             .path = "/ext/kovira/relation/refuseRecommend",
             .steps = opening("FriendList"),
             .act =
                 [](Story& story) {
                     // Works like adding, with the same reliance on the row still being there for
                     // the second tap. Unlike adding, ignoring lists a toast, so the two buttons
                     // of a recommendation fail differently.
                     story.scrollTo("忽略");
                     story.tap("忽略");
                 },
             .again = tappingOn("忽略"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "UpgradeCheck",
             .path = "/ext/kovira/relation/activeList",
             .steps = opening("FriendList"),
             .act = tappingOn("去升级"),
             .again = tappingOn("去升级"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "ReportAFriend",
             .path = "/ext/kovira/relation/report",
             .steps = opening("FriendList"),
             .act =
                 [](Story& story) {
                     // The order is the path through the page: the settings picture of a friend,
                     // the menu entry, then the confirmation. The first name is a picture file and
                     // the other two are texts; tap takes either.
                     for (const char* name : {"ic_friend_setting.png", "举报朋友", "确定"}) {
                         story.tap(name);
                     }
                 },
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Unfriend",
             .path = "/ext/kovira/relation/broken",
             .steps = opening("FriendList"),
             .act =
                 [](Story& story) {
                     // Differs from reporting only in the middle entry, so a change to the friend
                     // menu or to its confirmation touches both loops.
                     for (const char* name : {"ic_friend_setting.png", "解除朋友关系", "确定"}) {
                         story.tap(name);
                     }
                 },
             .toasts = {NETWORK_ERROR}},
        Call{.name = "NowFriendsLooked", .path = "/ext/kovira/notify/look", .steps = opening("FriendResult/indexNuv")},
        Call{.name = "AcceptPopUpLooked",
             .path = "/ext/kovira/notify/look",
             .steps = opening("requestdialog/AcceptIndexNuv")},
        Call{.name = "Accept",
             .path = "/ext/kovira/relation/accept",
             .steps = opening("FriendList"),
             .act = tappingOn("同意"),
             .again = tappingOn("同意")},
        Call{.name = "ComposerSend",
             .path = "/ext/kovira/relation/acceptRecommend",
             .steps =
                 [](Story& story) {
                     // The page takes its parameters as JSON inside a string, hence the raw
                     // literal, which keeps the inner quotes unescaped. The act then presses
                     // return without typing anything, so the request is sent with whatever text
                     // the page starts with. This is the same path as adding a recommendation from
                     // the list, but here the failure lists a toast.
                     story.openRoute({"send_friend_request", {{"extraInitMapStr", R"({"remoteid":"u9"})"}}});
                 },
             .act = [](Story& story) { story.pressReturn(); },
             .again = [](Story& story) { story.pressReturn(); },
             .toasts = {NETWORK_ERROR}},
        Call{.name = "AcceptPopUpAccepts",
             .path = "/ext/kovira/relation/accept",
             .steps = opening("requestdialog/AcceptIndexNuv"),
             .act = tappingOn("接受"),
             .again = tappingOn("接受")},
        Call{.name = "AcceptPopUpRefuses",
             .path = "/ext/kovira/relation/refuse",
             .steps = opening("requestdialog/AcceptIndexNuv"),
             .act = tappingOn("不接受"),
             .again = tappingOn("不接受"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "AddFriendPopUp",
             .path = "/ext/kovira/relation/sendInvite",
             .steps = opening("requestdialog/SendIndexNuv"),
             .act = tappingOn("申请"),
             .again = tappingOn("申请")},
        Call{.name = "InviteSheetShareCode",
             .path = "/ext/kovira/relation/shareCodeV2",
             .steps = opening("InviteAlertViewController"),
             .again = tappingOn("QQ")},
        Call{.name = "Qualify",
             .path = "/ext/kovira/relation/activeList",
             .steps =
                 [](Story& story) {
                     // The page gets its button text from this map, so "升级" here and in the two
                     // taps below must stay the same. The values are passed as a real map, with
                     // friendsCnt as the number 2, not as a JSON string as for the composer.
                     story.open("friendupgrade/QualifyIndexNuv",
                                {.extraInitMap = {{"buttonText", "升级"}, {"friendsCnt", 2}}});
                 },
             .act = tappingOn("升级"),
             .again = tappingOn("升级"),
             .toasts = {NETWORK_ERROR}}),
    nameOf);

}  // namespace
}  // namespace kovira
