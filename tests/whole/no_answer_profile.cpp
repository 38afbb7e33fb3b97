// The profile pages' calls, and those of the visibility picker and the school like list.

#include "runtime/foundation/base_http_helper.h"
#include "whole/no_answer.h"

namespace kovira {
namespace {

// Refuse, Report and EndFriendship tap this picture before the entry they want, so one tap list
// may mix picture names and texts: {MORE, "忽略"} taps the picture first, then the text.
constexpr const char* MORE = "ic_profile_more.png";

/// Opens the profile of the user with this id; of the sample's cast u2 is a friend, u7 has asked to be one, u9 is a
/// stranger.
Story::Steps profileOf(std::string userId, std::vector<std::string> taps = {}) {
    // Both values are moved into the closure because the steps run after profileOf has returned,
    // when references to its parameters would dangle. The closure is not mutable, so a run leaves
    // them as they were and the steps can be run again.
    return [userId = std::move(userId), taps = std::move(taps)](Story& story) {
        // The user is named by a URL parameter. OwnProfile opens the same page without one, and
        // the page then counts its show with the relation "self".
        story.open("profile/indexNuv", {.urlParams = Map{{"remoteId", userId}}});
        // Taps go in the list's order. An empty list, as FriendsProfile and Posts have, leaves the
        // page just opened.
        for (const std::string& name : taps) {
            story.tap(name);
        }
    };
}

// Each Call becomes one test of NoAnswer, named through nameOf; gtest needs these names to be
// unique within the instantiation and made of letters, digits and underscores. The fields are
// designated initializers, so they must keep the order in which the struct declares them. The path
// tells which request is lost, so OwnProfile and FriendsProfile can share one and differ in whose
// page is opened.
INSTANTIATE_TEST_SUITE_P(
    Profile, NoAnswer,
    testing::Values(
        // The bundle's client calls back, so the profile fails as a refusal without a message would.
        Call{.name = "OwnProfile",
             .path = "/ext/kovira/user/profile",
             .steps = opening("profile/indexNuv"),
             .failure =
                 [](Story& story) {
                     // ElementsAre with a single matcher wants exactly one toast, so a failure
                     // reported twice breaks the test just as a silent one does.
                     EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                     EXPECT_TRUE(story.shows("林小满")) << "the cached own profile stands in";
                     // The show is counted although the request failed, because the cached profile
                     // is enough to fill the page. In FriendsProfile, where nothing stands in, it
                     // must not be counted.
                     EXPECT_THAT(story.tracked("profile_pageshow"),
                                 ElementsAre(Map{
                                     {"relation", "self"}, {"remote_id", "u1"}, {"source", "home"}, {"is_see", "1"}}));
                 }},
        Call{.name = "FriendsProfile",
             .path = "/ext/kovira/user/profile",
             .steps = profileOf("u2"),
             .platform = Platform::Android,
             .again =
                 [](Story& story) {
                     // An event asks for the profile again, as the failed page shows nothing but
                     // its message. It names the user the page was opened for, but under the key
                     // "remoteid", all lower case, where the URL has "remoteId".
                     story.post("REFRESH_USER", {{"remoteid", "u2"}});
                 },
             .failure =
                 [](Story& story) {
                     EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                     // The page's texts are compared as a whole, so a single post or name beside
                     // the message would fail here.
                     EXPECT_THAT(story.texts(), ElementsAre("请求失败，稍后重试"))
                         << "the posts that came show nowhere";
                     EXPECT_THAT(story.tracked("profile_pageshow"), IsEmpty());
                 }},
        // The other calls fail without changing anything but the client's toast, if asked for: compared with a call
        // still on its way, nothing differs but that toast and the released mark.
        Call{.name = "Posts", .path = "/ext2/kovira/feed/hisList", .steps = profileOf("u2")},
        Call{.name = "SendRequest",
             .path = "/ext/kovira/relation/acceptRecommend",
             .steps = profileOf("u9", {"添加朋友"}),
             .again = tappingOn("添加朋友"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Accept",
             .path = "/ext/kovira/relation/accept",
             .steps = profileOf("u7", {"同意申请"}),
             .again = tappingOn("同意申请"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Refuse",
             .path = "/ext/kovira/relation/refuse",
             .steps = profileOf("u7", {MORE, "忽略"}),
             .platform = Platform::Android,
             .again = tappingOn(MORE, "忽略"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Report",
             .path = "/ext/kovira/relation/report",
             .steps = profileOf("u2", {MORE, "举报朋友"}),
             .again = tappingOn(MORE, "举报朋友"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "EndFriendship",
             .path = "/ext/kovira/relation/broken",
             .steps = profileOf("u2", {MORE, "解除朋友关系", "确认"}),
             .again = tappingOn(MORE, "解除朋友关系", "确认"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Nudge",
             .path = "/ext2/kovira/feed/recallFriend",
             .steps = profileOf("u2", {"催TA更新"}),
             .again = tappingOn("催TA更新"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "PostPicker",
             .path = "/ext/kovira/feed/search",
             .steps = opening("KVCameraImageListPage/index"),
             .platform = Platform::Android}),
    nameOf);

// The prefix keeps these tests apart from Profile's, and has to differ from the other prefixes
// under which NoAnswer is instantiated.
INSTANTIATE_TEST_SUITE_P(PostInteraction, NoAnswer,
                         testing::Values(
                             // Both pages post through the host client, which always calls back.
                             Call{.name = "VisibilityList",
                                  .path = "/ext2/kovira/feed/visibleList",
                                  .steps = opening("VisiblePermissionList/indexNuv"),
                                  .failure =
                                      [](Story& story) {
                                          // Without an answer the page falls back to the row meant
                                          // for a user who has no friends yet, and does so without
                                          // a toast.
                                          EXPECT_TRUE(story.shows("邀请第一个朋友来Kovira"));
                                          EXPECT_THAT(story.toasts(), IsEmpty());
                                          // The failure fixed the rows: a later list with friends changes nothing.
                                          story.server.restore("/ext2/kovira/feed/visibleList");
                                          // This must come after the restore: posted earlier, a
                                          // repeated request would go unanswered too, and the
                                          // unchanged row below would prove nothing.
                                          story.post("SCHOOL_UPDATE_COMPLETE");
                                          EXPECT_TRUE(story.shows("邀请第一个朋友来Kovira"));
                                          // The fallback row has to work and not just show: its
                                          // tap opens the invitation once, with this page named as
                                          // the source.
                                          story.tap("去邀请");
                                          EXPECT_THAT(story.opened("InviteAlertViewController"),
                                                      ElementsAre(Map{{"logSource", "feed_can_seen"}}));
                                          EXPECT_THAT(story.tracked("specify_finish_clk"), IsEmpty());
                                      }},
                             Call{.name = "VisibilitySave",
                                  .path = "/ext2/kovira/feed/visibleUpdate",
                                  .steps =
                                      [](Story& story) {
                                          story.open("VisiblePermissionList/indexNuv");
                                          // The pause leaves the page's own list request time to
                                          // be answered before a row is tapped.
                                          story.wait(0.3);
                                          story.tap("仅自己");
                                          story.tap("完成");
                                      },
                                  .platform = Platform::Android,
                                  .again = tappingOn("完成"),
                                  .failure =
                                      [](Story& story) {
                                          EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                                          // Nothing was saved, so the event that announces a
                                          // finished choice must not go out.
                                          EXPECT_THAT(story.posted("VISIBLE_PERMISSIONS_COMPLETE"), IsEmpty());
                                          // The retry taps only "完成", so the page has to be still
                                          // open with its rows in place.
                                          EXPECT_FALSE(story.isClosed());
                                          EXPECT_TRUE(story.shows("仅自己"));
                                      }},
                             Call{.name = "SchoolLikes",
                                  .path = "/ext2/kovira/feed/like/listV2",
                                  .steps = opening("SchoolLikeList/indexNuv"),
                                  .failure =
                                      [](Story& story) {
                                          EXPECT_THAT(story.toasts(), ElementsAre(NETWORK_ERROR));
                                          // The order counts as well as the words: the title, the
                                          // empty notice and the hint, with no row of a like
                                          // between them.
                                          EXPECT_THAT(story.texts(), ElementsAre("点赞", "暂无内容", "请稍候再试"));
                                      }}),
                         nameOf);

}  // namespace
}  // namespace kovira
