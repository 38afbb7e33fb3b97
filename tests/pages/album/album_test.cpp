/*
 * Drives the album page through PageTest and checks what it draws, requests and posts. Posts reach
 * the page in two ways: openWith hands them over as a finished list, while a bare open makes the
 * page fetch them from the scripted server. A scripted reply holds for later requests until
 * another replaces it, so the order of server calls, opens and scrolls matters. Where a loop calls
 * startOn, the round begins with fresh request counts, toasts and events.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* ALBUM = "FeedMiniListPage/indexNuv";
constexpr const char* POSTS = "/ext/kovira/feed/albumV2";
constexpr const char* MEMORIES = "/ext/kovira/memory/index";
constexpr const char* SELECTED = "MINILISTPAGE_SELECTED_NOTIFY_FROM_ZYL";
constexpr const char* LOCK = "icon_feedMini_visible_lock.png";
constexpr const char* MORE_AVATARS = "icon_memory_avatar_more@3x.png";

// In the middle of their months, so that the time zone does not matter.
constexpr int MAY_2024 = 1715774400;
constexpr int MARCH_2024 = 1710504000;
constexpr int DECEMBER_2023 = 1702641600;

std::string photo(const std::string& name) {
    return "https://img.kovira.example/photo/" + name + ".jpg";
}

// The fields of rest go into source beside the defaults, not next to theme: {"type", 2} ends up as
// source.type.
Map postOf(const std::string& id, int createAt = MAY_2024, const Map& rest = {}) {
    return {{"theme", 1}, {"source", Map{{"id", id}, {"imgSmall", photo(id)}, {"createAt", createAt}}.putAll(rest)}};
}

/// "p1" and so on, all of one month.
Array postsOfMay(int count) {
    Array posts;
    for (int n = 1; n <= count; ++n) {
        posts.add(postOf("p" + std::to_string(n)));
    }
    return posts;
}

Map memoryOf(const std::string& id) {
    return {{"memory_id", id}, {"first_feed_img", photo(id)}};
}

// The numbers travel as text. Tests compare the whole map, so an extra or missing parameter fails
// them too.
Map pageRequest(const char* page, const char* cursor) {
    return {{"page", page}, {"count", "20"}, {"nextPageParams", cursor}};
}

class Album : public PageTest {
protected:
    // With remain 0 the passed list counts as complete: the page shows it without asking the
    // server for posts, which the first test checks with a count of 0.
    void openWith(const Array& posts, std::string_view selectedId = {}) {
        const Map data{{"list", posts}, {"remain", 0}};
        open(ALBUM, {.extraInitMap = {{"data", data}, {"selectedId", selectedId}}});
    }
};

TEST_F(Album, LaysPostsOutByMonthOnBothPlatforms) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {375, 1000});
        server.reply(MEMORIES, ok());
        // The post with createAt 0 must not start a month of its own: the labels below run from
        // May straight to March. The year gets a label where the posts cross from 2024 into 2023.
        openWith(postsOfMay(4).addAll({Map{{"theme", "1"}, {"source", Map{{"createAt", 0}}}},
                                       postOf("march", MARCH_2024), postOf("december", DECEMBER_2023)}));

        EXPECT_THAT(texts(), ElementsAre("相册", "Kovira回忆", "创建回忆", "相册", "5月", "3月", "2023", "12月"));
        EXPECT_EQ(boxOf("p1.jpg").size(), (Size{92, 92}));
        EXPECT_EQ(boxOf("p3.jpg").y, boxOf("p1.jpg").y);
        // Tiles stand three to a row. p3 is level with p1, and p4 starts the next row 102 lower:
        // the tile's 92 plus a gap of 10.
        EXPECT_EQ(boxOf("p4.jpg").origin(), boxOf("p1.jpg").origin() + (Point{0, 102}));
        EXPECT_EQ(server.count(POSTS), 0);

        // A label may take no tap at all, hence tryTap. Either way the page must stay open,
        // whereas a tap on a tile closes it.
        tryTap("3月");
        tryTap("2023");
        EXPECT_FALSE(isClosed());
        pullDown(500);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(Album, ATileShowsLengthLockAndPictureByItsPost) {
    struct Case {
        Map fields;
        std::string_view name;
        bool isShown;
    };
    // A type of 2.7 counts as a video just like 2. A length of 0.4 is raised to 1s, while 2.5 and
    // 15 show as given. The lock needs relation self together with visible 3, and a source of 1
    // inside the post keeps its picture from being drawn.
    const Case cases[] = {
        {{{"type", 2.7}, {"duration", 2.5}}, "2.5s", true},
        {{{"type", 2}, {"duration", 15}}, "15s", true},
        {{{"type", 2}, {"duration", 0.4}}, "1s", true},
        {{{"type", 1}}, "1s", false},
        {{{"relation", "self"}, {"visible", 3}}, LOCK, true},
        {{{"relation", "self"}, {"visible", 4}}, LOCK, false},
        {{{"relation", "self"}}, LOCK, false},
        {{{"relation", "friend"}, {"visible", 1}}, LOCK, false},
        {{{"source", 1}}, "p.jpg", false},
    };
    for (const auto& [fields, name, isShown] : cases) {
        openWith({postOf("p", MAY_2024, fields)});
        EXPECT_EQ(shows(name), isShown) << fields;
        tap("vc_close_icon.png");
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(Album, AVideosLengthRunsAlongTheFootOfItsTile) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openWith({postOf("p", MAY_2024, {{"type", 2}, {"duration", 15}})});
        const Rect tile = boxOf("p.jpg");
        const Rect length = boxOf("15s");
        // The label is inset by 5 at both sides and at the foot, so a tile 92 wide would hold a
        // label 82 wide.
        EXPECT_EQ(length.x, tile.x + 5);
        EXPECT_EQ(length.width, tile.width - 10);
        EXPECT_EQ(length.height, 16);
        EXPECT_EQ(length.y + length.height, tile.y + tile.height - 5);
    }
}

TEST_F(Album, OpenedWithItsOwnReportItStandsAtThatPostAndPagesOn) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(ALBUM, {.extraInitMap = {{"selectedId", "ignored"}}});
        // Tile 22 lies on the second page of 20, so scrolling to it loads that page and the report
        // below carries 40 posts.
        scrollTo("album22.jpg");
        tap("album22.jpg");
        EXPECT_TRUE(isClosed());
        ASSERT_THAT(posted(SELECTED), SizeIs(1));
        const Map report = posted(SELECTED)[0].map("event_msg");
        EXPECT_EQ(posted(SELECTED)[0].integer("dst_l_evn"), 9);
        EXPECT_EQ(report.map("data").array("list").size(), 40);

        // The two requests expected below are those of the first opening. Reopening adds none,
        // because the posts come out of the report.
        open(ALBUM, {.extraInitMap = report});
        wait(1);
        EXPECT_THAT(server.requests(POSTS), ElementsAre(pageRequest("0", ""), pageRequest("1", "20")));
        // Below the bar, the label and the tile's own inner spacing.
        EXPECT_NEAR(boxOf("album22.jpg").y, window().safeArea().top + 70 + 40 + 5, 0.01);

        leaveAndReturn();
        EXPECT_THAT(tracked("minifeed_page"), ElementsAre(Map{{"sourceFeed", ""}}, Map{{"sourceFeed", "a22"}}));
        // The report carries the paging position as well: post 41 is the first one beyond it, and
        // the request goes on with page 2 and cursor 40 instead of starting over.
        scrollTo("album41.jpg");
        EXPECT_EQ(server.requests(POSTS).at(2), pageRequest("2", "40"));
    }
}

TEST_F(Album, ScrollsOnlyToAPostBeyondTheNinthRow) {
    // p7 is the first post that makes the page scroll, and an id that is not in the list leaves it
    // at the top. The title of the strip is the marker, as it leaves the screen once the page has
    // scrolled.
    for (const auto& [selectedId, scrolls] : {std::pair{"p6", false}, {"p7", true}, {"gone", false}}) {
        openWith(postsOfMay(60), selectedId);
        wait(1);
        EXPECT_EQ(shows("Kovira回忆"), !scrolls) << selectedId;
    }
}

TEST_F(Album, TheLabelNamesTheMonthOnceTheStripHasGone) {
    // The scrolls add up: 209 and 1 make 210, where the label first appears. Another 500 make 710,
    // among the December posts, and going back 605 leaves 105, where the label must be hidden
    // again.
    Array posts = postsOfMay(9);
    for (int n = 0; n < 30; ++n) {
        posts.add(postOf("old", DECEMBER_2023));
    }
    openWith(posts);
    scroll(209);
    EXPECT_FALSE(shows("2024/05"));
    scroll(1);
    EXPECT_TRUE(shows("2024/05"));
    scroll(500);
    EXPECT_TRUE(shows("2023/12"));
    scroll(-605);
    EXPECT_FALSE(shows("2024/05"));
}

TEST_F(Album, ARefusedOrUnansweredPageIsAskedForAgainOnlyAfterScrolling) {
    for (const bool answered : {true, false}) {
        startOn(Platform::IOS);
        server.reply(POSTS, ok(Map{{"list", postsOfMay(30)}, {"nextPageParams", "c"}}));
        open(ALBUM);
        // The reply is swapped after the page has opened, so the first page succeeds and the
        // failure hits the second.
        if (answered) {
            server.reply(POSTS, refusal(1, "稍后再试"));
        } else {
            server.drop(POSTS);
        }
        scroll(5000);
        wait(5);
        // A refusal shows the server's own words and a missing answer a general text, in both
        // cases once. Resting at the end for five seconds must not send a third request.
        EXPECT_THAT(toasts(), ElementsAre(answered ? "稍后再试" : "网络异常"));
        EXPECT_EQ(server.count(POSTS), 2);

        // Leaving the end and coming back is what asks again. A failed page does not move the
        // position on, so page 1 with cursor c is repeated.
        scroll(-400);
        scroll(400);
        EXPECT_THAT(server.requests(POSTS),
                    ElementsAre(pageRequest("0", ""), pageRequest("1", "c"), pageRequest("1", "c")));
    }
}

TEST_F(Album, TheStripScrollsSidewaysAndOpensItsRoutes) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        const Map last = memoryOf("m3").put("friendsAvatars", Array{photo("f1"), "", photo("f3"), photo("f4")});
        server.reply(MEMORIES, ok(Map{{"list", Array{memoryOf("m1"), memoryOf("m2"), last}}, {"more", 2}}));
        open(ALBUM);
        // The swipe starts on a card but must move the strip, not count as a tap: the player
        // opened below has received m3 alone.
        driver().swipe(boxOf("m2.jpg").center(), {-250, 0});
        wait(1);
        EXPECT_EQ(boxOf(MORE_AVATARS).x, boxOf("f1.jpg").x + 30);
        EXPECT_FALSE(shows("f3.jpg"));

        tap("m3.jpg");
        EXPECT_THAT(opened("MemoryVideoPlay"), ElementsAre(last));
        back();
        tap("全部回忆");
        EXPECT_EQ(topWindow(), "FeedMiniListPage/MemoryVideoListIndexNuv");
    }
}

TEST_F(Album, AFailedMemoryRequestKeepsTheCardsAndOffersOneCreateCard) {
    // A first call without an answer leaves the create card alone in the strip.
    server.drop(MEMORIES);
    openWith({});
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
    EXPECT_THAT(texts(), ElementsAre("相册", "Kovira回忆", "创建回忆", "相册"));

    // This success takes the create card away, so when the card shows up again below, it is the
    // failure that brought it.
    server.reply(MEMORIES, ok(Map{{"addSwtich", 0}, {"list", Array{memoryOf("m1")}}}));
    post("PUBLISH_SUCCESS_MEMORY");
    EXPECT_THAT(texts(), ElementsAre("相册", "Kovira回忆", "相册"));

    // A later failure, answered or not, keeps the cards and offers the create card once, in front of them.
    const auto expectOneCreateCardFirst = [this] {
        // The texts prove that there is just one create card, the positions that m1 is still there
        // and stands behind it.
        EXPECT_THAT(texts(), ElementsAre("相册", "Kovira回忆", "创建回忆", "相册"));
        EXPECT_GT(boxOf("m1.jpg").x, boxOf("创建回忆").x);
    };
    server.drop(MEMORIES);
    post("PUBLISH_SUCCESS_MEMORY");
    expectOneCreateCardFirst();
    server.reply(MEMORIES, refusal(1, "稍后再试"));
    post("DELETE_MEMORY");
    expectOneCreateCardFirst();
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "网络异常", "稍后再试"));
}

TEST_F(Album, AnOvertakenReplyDoesNotBringADeletedMemoryBack) {
    server.hold(MEMORIES);
    open(ALBUM);
    EXPECT_FALSE(shows("创建回忆"));
    // The event sends a second request while the one from opening is still waiting. The second is
    // answered first, with m2 alone.
    post("DELETE_MEMORY", {{"memoryId", "m1"}});

    server.reply(MEMORIES, ok(Map{{"list", Array{memoryOf("m2")}}}));
    release(MEMORIES, 2);
    // The older request is answered last and still lists m1. Its reply must be dropped, or the
    // deleted memory would return.
    server.reply(MEMORIES, ok(Map{{"list", Array{memoryOf("m1"), memoryOf("m2")}}}));
    release(MEMORIES);
    EXPECT_TRUE(shows("m2.jpg"));
    EXPECT_FALSE(shows("m1.jpg"));
}

}  // namespace
}  // namespace kovira
