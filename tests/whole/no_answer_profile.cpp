// The profile pages' calls, and those of the visibility picker and the school like list.

#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* MORE = "ic_profile_more.png";

/// Opens the profile of the user with this id; of the sample's cast u2 is a friend, u7 has asked to be one, u9 is a
/// stranger.
Story::Steps profileOf(std::string userId, std::vector<std::string> taps = {}) {
    return [userId = std::move(userId), taps = std::move(taps)](Story& story) {
        story.open("profile/indexNuv", {.urlParams = Map{{"remoteId", userId}}});
        for (const std::string& name : taps) {
            story.tap(name);
        }
    };
}

INSTANTIATE_TEST_SUITE_P(
    Profile, NoAnswer,
    testing::Values(
        Call{.name = "OwnProfile", .path = "/ext/kovira/user/profile", .steps = opening("profile/indexNuv")},
        Call{.name = "FriendsProfile",
             .path = "/ext/kovira/user/profile",
             .steps = profileOf("u2"),
             .platform = Platform::Android,
             .again =
                 [](Story& story) {
                     story.post("REFRESH_USER", {{"remoteid", "u2"}});
                 }},
        Call{.name = "Posts", .path = "/ext2/kovira/feed/hisList", .steps = profileOf("u2")},
        Call{.name = "SendRequest",
             .path = "/ext/kovira/relation/acceptRecommend",
             .steps = profileOf("u9", {"添加朋友"}),
             .again = tappingOn("添加朋友")},
        Call{.name = "Accept",
             .path = "/ext/kovira/relation/accept",
             .steps = profileOf("u7", {"同意申请"}),
             .again = tappingOn("同意申请")},
        Call{.name = "Refuse",
             .path = "/ext/kovira/relation/refuse",
             .steps = profileOf("u7", {MORE, "忽略"}),
             .platform = Platform::Android,
             .again = tappingOn(MORE, "忽略")},
        Call{.name = "Report",
             .path = "/ext/kovira/relation/report",
             .steps = profileOf("u2", {MORE, "举报朋友"}),
             .again = tappingOn(MORE, "举报朋友")},
        Call{.name = "EndFriendship",
             .path = "/ext/kovira/relation/broken",
             .steps = profileOf("u2", {MORE, "解除朋友关系", "确认"}),
             .again = tappingOn(MORE, "解除朋友关系", "确认")},
        Call{.name = "Nudge",
             .path = "/ext2/kovira/feed/recallFriend",
             .steps = profileOf("u2", {"催TA更新"}),
             .again = tappingOn("催TA更新")},
        Call{.name = "PostPicker",
             .path = "/ext/kovira/feed/search",
             .steps = opening("KVCameraImageListPage/index"),
             .platform = Platform::Android}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(PostInteraction, NoAnswer,
                         testing::Values(Call{.name = "VisibilityList",
                                              .path = "/ext2/kovira/feed/visibleList",
                                              .steps = opening("VisiblePermissionList/indexNuv")},
                                         Call{.name = "VisibilitySave",
                                              .path = "/ext2/kovira/feed/visibleUpdate",
                                              .steps =
                                                  [](Story& story) {
                                                      story.open("VisiblePermissionList/indexNuv");
                                                      story.wait(0.3);
                                                      story.tap("仅自己");
                                                      story.tap("完成");
                                                  },
                                              .platform = Platform::Android,
                                              .again = tappingOn("完成")},
                                         Call{.name = "SchoolLikes",
                                              .path = "/ext2/kovira/feed/like/listV2",
                                              .steps = opening("SchoolLikeList/indexNuv")}),
                         nameOf);

}  // namespace
}  // namespace kovira
