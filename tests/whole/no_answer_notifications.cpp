// The calls of the school notifications and of the album and its memories. Both the notifications' API client and the
// album's own HTTP clients hand a call without an answer to the page, which takes its failure path.

#include "runtime/foundation/base_http_helper.h"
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

/// What a failure path shows: exactly these toasts, this text or picture in view and that one not, and no request
/// beyond `asked` of the path, also after a while.
Story::Steps failing(std::vector<std::string> toasts, std::string shown, std::string notShown, std::string path,
                     int asked = 1) {
    return [=](Story& story) {
        story.wait(5);
        EXPECT_EQ(story.toasts(), toasts);
        EXPECT_TRUE(story.shows(shown)) << shown;
        EXPECT_FALSE(story.shows(notShown)) << notShown;
        EXPECT_EQ(story.server.count(path), asked);
    };
}

constexpr const char* SCHOOL_INTERACT = "/ext/kovira/notify/schoolInteract";
constexpr const char* SCHOOL_REPLY = "/ext/kovira/notify/schoolReply";
constexpr const char* COMMENT = "/ext/kovira/feed/comment";

// A failed first page leaves the title over an empty list, and no empty state; a failed reply or thanks tells the
// user, and the row can be thanked again.
INSTANTIATE_TEST_SUITE_P(
    Notifications, NoAnswer,
    testing::Values(Call{.name = "List",
                         .path = SCHOOL_INTERACT,
                         .steps = opening("notificationlist/indexNuv"),
                         .failure = failing({NETWORK_ERROR}, "校园互动", "暂无校园互动", SCHOOL_INTERACT)},
                    Call{.name = "SchoolList",
                         .path = SCHOOL_INTERACT,
                         .steps = opening("schoolmerge/notificationIndexNuv"),
                         .platform = Platform::Android,
                         .failure = failing({NETWORK_ERROR}, "校园互动", "暂无校园互动", SCHOOL_INTERACT)},
                    Call{.name = "Thanks",
                         .path = SCHOOL_REPLY,
                         .steps = tapping("notificationlist/indexNuv", {"感谢TA"}),
                         .again = tappingOn("感谢TA"),
                         .failure = failing({NETWORK_ERROR}, "感谢TA", "已感谢", SCHOOL_REPLY)},
                    Call{.name = "SchoolThanks",
                         .path = SCHOOL_REPLY,
                         .steps = tapping("schoolmerge/notificationIndexNuv", {"感谢TA"}),
                         .platform = Platform::Android,
                         .again = tappingOn("感谢TA"),
                         .failure = failing({NETWORK_ERROR}, "感谢TA", "已感谢", SCHOOL_REPLY)},
                    Call{.name = "Reply",
                         .path = COMMENT,
                         .steps = replying("notificationlist/indexNuv"),
                         .failure = failing({NETWORK_ERROR}, "回复评论", "回复成功", COMMENT)},
                    Call{.name = "SchoolReply",
                         .path = COMMENT,
                         .steps = replying("schoolmerge/notificationIndexNuv"),
                         .platform = Platform::Android,
                         .failure = failing({NETWORK_ERROR}, "回复评论", "回复成功", COMMENT)}),
    nameOf);

constexpr const char* ALBUM_POSTS = "/ext/kovira/feed/albumV2";
constexpr const char* MEMORY_INDEX = "/ext/kovira/memory/index";
constexpr const char* POST_SEARCH = "/ext/kovira/feed/search";
constexpr const char* MEMORY_LISTS = "/ext/kovira/memory/lists";

// The album's first page shows no post and waits for a scroll that cannot come; the strip's first failure offers the
// create card alone; the post picker shows its empty view; the video list's no-data row asks for the first page once
// more as it appears.
INSTANTIATE_TEST_SUITE_P(
    Album, NoAnswer,
    testing::Values(Call{.name = "Posts",
                         .path = ALBUM_POSTS,
                         .steps = opening("FeedMiniListPage/indexNuv"),
                         .failure = failing({NETWORK_ERROR}, "Kovira回忆", "album1.jpg", ALBUM_POSTS)},
                    Call{.name = "Memories",
                         .path = MEMORY_INDEX,
                         .steps = opening("FeedMiniListPage/indexNuv"),
                         .failure = failing({NETWORK_ERROR}, "创建回忆", "全部回忆", MEMORY_INDEX)},
                    Call{.name = "PostPicker",
                         .path = POST_SEARCH,
                         .steps = opening("MemorySelectFeed"),
                         .failure = failing({NETWORK_ERROR}, "暂无照片", "album1.jpg", POST_SEARCH)},
                    Call{.name = "Videos",
                         .path = MEMORY_LISTS,
                         .steps = opening("MemoryVideoList"),
                         .failure = failing({NETWORK_ERROR, NETWORK_ERROR}, "暂无回忆", "memory1.jpg", MEMORY_LISTS,
                                            2)}),
    nameOf);

}  // namespace
}  // namespace kovira
