// The calls of the school notifications and of the album and its memories.

#include "whole/no_answer.h"

namespace kovira {
namespace {

/// Opens the notifications, starts a reply to the first comment and sends it.
Story::Steps replying(std::string entry) {
    return [entry = std::move(entry)](Story& story) {
        story.open(entry);
        story.tap("回复评论");
        story.type("好看");
        story.pressReturn();
    };
}

INSTANTIATE_TEST_SUITE_P(Notifications, NoAnswer,
                         testing::Values(Call{.name = "List",
                                              .path = "/ext/kovira/notify/schoolInteract",
                                              .steps = opening("notificationlist/indexNuv")},
                                         Call{.name = "SchoolList",
                                              .path = "/ext/kovira/notify/schoolInteract",
                                              .steps = opening("schoolmerge/notificationIndexNuv"),
                                              .platform = Platform::Android},
                                         Call{.name = "Thanks",
                                              .path = "/ext/kovira/notify/schoolReply",
                                              .steps = tapping("notificationlist/indexNuv", {"感谢TA"}),
                                              .again = tappingOn("感谢TA")},
                                         Call{.name = "Reply",
                                              .path = "/ext/kovira/feed/comment",
                                              .steps = replying("notificationlist/indexNuv")},
                                         Call{.name = "SchoolReply",
                                              .path = "/ext/kovira/feed/comment",
                                              .steps = replying("schoolmerge/notificationIndexNuv"),
                                              .platform = Platform::Android}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(
    Album, NoAnswer,
    testing::Values(
        Call{.name = "Posts", .path = "/ext/kovira/feed/albumV2", .steps = opening("FeedMiniListPage/indexNuv")},
        Call{.name = "Memories", .path = "/ext/kovira/memory/index", .steps = opening("FeedMiniListPage/indexNuv")},
        Call{.name = "PostPicker", .path = "/ext/kovira/feed/search", .steps = opening("MemorySelectFeed")},
        Call{.name = "Videos", .path = "/ext/kovira/memory/lists", .steps = opening("MemoryVideoList")}),
    nameOf);

}  // namespace
}  // namespace kovira
