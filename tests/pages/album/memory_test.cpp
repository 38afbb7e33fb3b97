/*
 * Follows a memory from the choice of friends and posts to the maker, then checks the list where
 * memories are played, shared and deleted. The friend page hands selectList to the post page,
 * which passes it on to the maker together with the chosen posts. Events such as CREAT_MEMORY_SUC
 * and DELETE_MEMORY then tell open pages what has changed. Some tests walk this path from the
 * album, others open a single page on scripted replies. The parameters read back through opened
 * show what one page gave the next.
 */
#include <tuple>

#include "host/view/node.h"
#include "pages/common/theme.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SEARCH = "/ext/kovira/feed/search";
constexpr const char* LISTS = "/ext/kovira/memory/lists";
constexpr const char* SHARE_ICON = "icon_memory_list_share@3x.png";

/// Records whose pictures are "1.jpg" and so on.
Array numbered(int count, const char* idKey, const char* pictureKey) {
    // Array::map counts from 1, as the ids here do: map(1) is the record with id 1 and picture
    // 1.jpg.
    Array records;
    for (int n = 1; n <= count; ++n) {
        const std::string id = std::to_string(n);
        records.add(Map{{idKey, id}, {pictureKey, "https://img.kovira.example/photo/" + id + ".jpg"}});
    }
    return records;
}

Array posts(int count) {
    return numbered(count, "id", "imgSmall");
}

Array memories(int count) {
    return numbered(count, "memory_id", "cover_url");
}

Map friendOf(const char* id, const char* name) {
    return {{"userid", id}, {"userinfo", Map{{"name", name}}}};
}

// This is what the friend page hands on for a friendOf record: userid becomes userId, the name
// moves up out of userinfo, and avatarURLStr and realName are present although the record has
// neither.
Map entryOf(const char* id, const char* name) {
    return {{"userId", id}, {"avatarURLStr", ""}, {"name", name}, {"realName", ""}};
}

using MemoryMaking = PageTest;

TEST_F(MemoryMaking, LeadsFromTheAlbumThroughFriendsAndPostsToTheMaker) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("FeedMiniListPage/indexNuv");
        tap("创建回忆");
        EXPECT_THAT(tracked("create_memory_enter_click"), SizeIs(1));
        tap("周子墨");
        tap("苏念");
        tap("确定");
        // The two friends tapped reach the search as one text, u2,u4. This page asks for 21 posts
        // at a time, the album for 20.
        EXPECT_EQ(
            server.requests(SEARCH).at(0),
            (Map{{"count", "21"}, {"page", "0"}, {"nextPageParams", ""}, {"decorator", "0"}, {"friends", "u2,u4"}}));

        EXPECT_FALSE(tryTap("生成回忆"));
        // The second tap on album1 drops it again. That leaves 5, 3 and 2, and the later ones
        // close up: album3 goes from third to second, so its tile carries the 2.
        for (const char* tile : {"album5.jpg", "album1.jpg", "album3.jpg", "album1.jpg", "album2.jpg"}) {
            tap(tile);
        }
        EXPECT_TRUE(boxOf("album3.jpg").contains(boxOf("2").center()));
        // album30 lies beyond the first 21 posts, so the earlier choices have to outlast the
        // arrival of another page.
        scrollTo("album30.jpg");
        tap("album30.jpg");
        tap("生成回忆");
        EXPECT_THAT(tracked("create_memory_feed_click"), ElementsAre(Map{{"feedid", "a5,a3,a2,a30"}}));
        EXPECT_EQ(opened("MemoryVideoCreate").at(0).get("selectedUserInfos"),
                  opened("MemorySelectFeed").at(0).get("selectList"));

        // The event closes the friend and post pages underneath while the maker stays on top, so a
        // single step back lands on the album.
        post("CREAT_MEMORY_SUC");
        EXPECT_EQ(topWindow(), "MemoryVideoCreate");
        back();
        EXPECT_EQ(topWindow(), "FeedMiniListPage/indexNuv");
    }
}

TEST_F(MemoryMaking, AMadeMemoryShowsInBothPagesUntilThePlayerDeletesIt) {
    open("FeedMiniListPage/indexNuv");
    // These taps run through four pages: album, friends, posts and maker. The new memory takes the
    // chosen post's picture, which tells it apart from memory1 and memory2.
    for (const char* name : {"创建回忆", "苏念", "确定", "album13.jpg", "生成回忆", "完成并发布"}) {
        tap(name);
    }
    EXPECT_EQ(topWindow(), "FeedMiniListPage/indexNuv");
    EXPECT_LT(boxOf("album13.jpg").x, boxOf("memory1.jpg").x);

    // Deleting closes the player, which leaves the list on top. The album below must have dropped
    // the memory as well, and going back shows that.
    for (const char* name : {"全部回忆", "album13.jpg", "删除回忆"}) {
        tap(name);
    }
    EXPECT_EQ(topWindow(), "FeedMiniListPage/MemoryVideoListIndexNuv");
    EXPECT_FALSE(shows("album13.jpg"));
    back();
    EXPECT_FALSE(shows("album13.jpg"));
    EXPECT_TRUE(shows("memory2.jpg"));
}

TEST_F(MemoryMaking, AtMostFiveFriendsGoOnInTheOrderOfTheList) {
    const Array friends{friendOf("a", "甲"), friendOf("", "乙"),  friendOf("c", "丙"),
                        friendOf("d", "丁"), friendOf("e", "戊"), friendOf("f", "己").put("isSelect", true)};
    openRoute({"MemoryCreateSelectFriend", {{"friends", friends}}});
    // 己 is chosen beforehand, so the five taps on names make six. None of them is refused, as no
    // unselected icon is left; it is 确定 that shows the toast and stays on the page.
    for (const char* name : {"戊", "丁", "丙", "乙", "甲", "确定"}) {
        tap(name);
    }
    EXPECT_THAT(toasts(), ElementsAre("最多可选择5位朋友"));
    EXPECT_FALSE(shows("item_unselect.png"));

    // Without 丙 there are five, and 确定 goes on. They follow the list from 甲 to 己, although they
    // were tapped in reverse. 乙 is handed on but adds nothing to the tracked ids.
    tap("丙");
    tap("确定");
    EXPECT_THAT(tracked("create_memory_friend_click"), ElementsAre(Map{{"friend_id", "a,d,e,f"}}));
    EXPECT_EQ(
        opened("MemorySelectFeed").at(0).array("selectList"),
        (Array{entryOf("a", "甲"), entryOf("", "乙"), entryOf("d", "丁"), entryOf("e", "戊"), entryOf("f", "己")}));
}

TEST_F(MemoryMaking, GoesOnWithoutFriendsAndSaysWhenThereAreNoPosts) {
    server.reply(SEARCH, refusal(1, ""));
    // No friends are passed at all. The page then shows its empty text, and 确定 must still lead on
    // to the posts.
    openRoute({"MemoryCreateSelectFriend"});
    EXPECT_THAT(texts(), ElementsAre("暂无好友", "确定"));
    tap("确定");

    EXPECT_THAT(texts(), testing::IsSupersetOf({"选择Kovira", "暂无照片", "快去拍摄分享给朋友吧"}));
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
    EXPECT_FALSE(isLoading());
    // The way back is tapped by position, at the left end of the title's line, and has to work
    // from the empty view too.
    tapAt({20, boxOf("选择Kovira").center().y});
    EXPECT_NE(topWindow(), "FeedMiniListPage/selectFeedIndexNuv");
}

TEST_F(MemoryMaking, TheSixteenthChoiceIsSilentlyIgnored) {
    server.reply(SEARCH, ok(Map{{"list", posts(16)}}));
    open("MemorySelectFeed");
    for (int n = 1; n <= 16; ++n) {
        tap(std::to_string(n) + ".jpg");
    }
    EXPECT_TRUE(shows("15"));
    EXPECT_FALSE(shows("16"));
    EXPECT_THAT(toasts(), IsEmpty());

    // Dropping the first choice moves the others up to 1 to 14, so the post that was ignored
    // before now becomes the fifteenth.
    tap("1.jpg");
    tap("16.jpg");
    EXPECT_TRUE(boxOf("16.jpg").contains(boxOf("15").center()));
}

TEST_F(MemoryMaking, AChosenPostShowsItsNumberOnAPinkDiscAndOneThatCanBeChosenAWhiteRing) {
    server.reply(SEARCH, ok(Map{{"list", posts(1)}}));
    open("MemorySelectFeed");
    tap("1.jpg");
    // The node is held on to so that it can still be examined after the second tap has hidden it.
    std::shared_ptr<Node> badge;
    for (const desktop::Sighting& sighting : driver().sightings()) {
        if (sighting.name == "1") badge = sighting.node;
    }
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->style().background, ACCENT);
    EXPECT_EQ(badge->style().borderWidth, 0);

    tap("1.jpg");
    // Ring and badge share a parent, the ring being its first child, and a tap swaps which of the
    // two is shown.
    const std::shared_ptr<Node> ring = badge->parent()->children().front();
    EXPECT_FALSE(badge->isShown());
    EXPECT_TRUE(ring->isShown());
    EXPECT_EQ(ring->style().background, CLEAR);
    EXPECT_EQ(ring->style().borderColor, WHITE);
    EXPECT_GT(ring->style().borderWidth, 0);
}

TEST_F(MemoryMaking, PostsWithEqualOrMissingIdsEachReachTheMakerOnce) {
    const Array list = posts(4);
    // Posts 1 and 2 now share an id while 3 and 4 have none, so telling tiles apart by id would
    // mix them up. map gives access to the record itself, so these edits change list before it is
    // scripted.
    list.map(2).put("id", "1");
    list.map(3).remove("id");
    list.map(4).remove("id");
    server.reply(SEARCH, ok(Map{{"list", list}}));
    open("MemorySelectFeed");
    // The choice grows to 4, 2, 1, 3, then the second tap on 2 drops it. What remains is 4, 1, 3,
    // numbered 1, 2, 3.
    for (const char* name : {"4.jpg", "2.jpg", "1.jpg", "3.jpg", "2.jpg", "生成回忆"}) {
        tap(name);
    }

    const auto model = [&list](int index, int order) {
        return Map{{"theme", 1}, {"source", list.map(index).put("selectOrder", order)}};
    };
    EXPECT_EQ(opened("MemoryVideoCreate").at(0).array("selectedFeedModels"),
              (Array{model(4, 1), model(1, 2), model(3, 3)}));
}

TEST_F(MemoryMaking, ARefusedLaterPageIsNotAskedForAgainAtOnce) {
    server.hold(SEARCH);
    open("MemorySelectFeed");
    EXPECT_TRUE(isLoading());
    server.reply(SEARCH, ok(Map{{"list", posts(3)}, {"remain", 1}, {"nextPageParams", "c"}}));
    release(SEARCH);
    // With three posts shown and more remaining, the page has asked for the next one without a
    // scroll. That request is still held, so the refusal scripted here is its answer.
    server.reply(SEARCH, refusal(1, "稍后再试"));
    release(SEARCH);
    wait(5);

    EXPECT_EQ(server.count(SEARCH), 2);
    EXPECT_EQ(server.last(SEARCH).text("nextPageParams"), "c");
    EXPECT_TRUE(shows("3.jpg"));
    // A later page that fails passes without a toast here, unlike in the album, and the posts
    // already shown stay.
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(MemoryMaking, AnUnansweredFirstPageOfEitherListSaysSoAndShowsItsEmptyView) {
    // The video list's no-data row asks for the first page once more as it appears.
    for (const auto& [route, path, emptyText, asked] :
         {std::tuple{"MemorySelectFeed", SEARCH, "暂无照片", 1}, std::tuple{"MemoryVideoList", LISTS, "暂无回忆", 2}}) {
        startOn(Platform::IOS);
        server.drop(path);
        open(route);
        wait(5);
        // Each request brings its own toast, so the video list shows two.
        EXPECT_EQ(toasts(), std::vector<std::string>(asked, "网络异常")) << route;
        EXPECT_FALSE(isLoading()) << route;
        EXPECT_TRUE(shows(emptyText)) << route;
        EXPECT_EQ(server.count(path), asked) << route;
    }
}

using MemoryVideos = PageTest;

TEST_F(MemoryVideos, PagesPlaysAndShares) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.reply(LISTS, ok(Map{{"list", memories(10)}, {"more", 1}, {"nextPageParams", "c"}}));
        open("MemoryVideoList");
        // The page adds type to the record before it hands it to the share page or the player, so
        // both are compared with this extended copy.
        const Map first = memories(1).map(1).put("type", "memory_video");
        tap(SHARE_ICON);
        EXPECT_THAT(opened("MemoryVideoShare"), ElementsAre(first));
        back();
        tap("1.jpg");
        EXPECT_THAT(opened("MemoryVideoPlay"), ElementsAre(first));
        back();

        // This second reply still announces more but brings no cursor. Even at the very end of the
        // list no third request follows.
        server.reply(LISTS, ok(Map{{"list", memories(1)}, {"more", "1"}}));
        // After 1900 the end of the ten cards is still too far off for the next page to be
        // requested.
        scroll(1900);
        EXPECT_EQ(server.count(LISTS), 1);
        scroll(300);
        scroll(9000);
        EXPECT_EQ(server.count(LISTS), 2);
        EXPECT_EQ(server.last(LISTS),
                  (Map{{"count", "10"}, {"nextPageParams", "c"}, {"page", "1"}, {"now", "10"}, {"isZyl", "1"}}));

        // The list goes back to its top first, so that the pull moves the page and not the cards.
        scroll(-9000);
        pullDown(400);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(MemoryVideos, DeletingTheLastCardLeavesTheNoDataRow) {
    server.reply(LISTS, ok(Map{{"list", memories(2)}}));
    open("MemoryVideoList");
    // An event that names no memory must leave both cards in place.
    post("DELETE_MEMORY");
    post("DELETE_MEMORY", {{"memoryId", "1"}});
    EXPECT_THAT(pictures(), testing::UnorderedElementsAre("2.jpg", SHARE_ICON));

    // The server would still answer with both memories, yet the no-data row stays, even after a
    // tap on it.
    post("DELETE_MEMORY", {{"memoryId", "2"}});
    tryTap("暂无回忆");
    EXPECT_THAT(texts(), ElementsAre("Kovira回忆", "暂无回忆", "快去生成回忆分享给朋友吧"));
}

TEST_F(MemoryVideos, AFailedFirstPageIsTriedOnceMoreAndItsCardsReplaceTheNoDataRow) {
    server.reply(LISTS, refusal(1, ""));
    open("MemoryVideoList");
    wait(5);
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "网络异常"));
    EXPECT_FALSE(isLoading());

    // Holding the requests separates the two attempts. The first release lets the refusal through
    // and brings up the no-data row, whose own request then waits for the second release and its
    // card.
    server.hold(LISTS);
    open("MemoryVideoList");
    release(LISTS);
    EXPECT_TRUE(shows("暂无回忆"));
    server.reply(LISTS, ok(Map{{"list", memories(1)}}));
    release(LISTS);
    EXPECT_THAT(pictures(), testing::UnorderedElementsAre("1.jpg", SHARE_ICON));
}

TEST_F(MemoryVideos, CardsFollowTheScreen) {
    startOn(Platform::Android, {360, 780});
    server.reply(LISTS, ok(Map{{"list", memories(1)}}));
    open("MemoryVideoList");

    // On the two narrow screens the card is 25 narrower than the screen: 325 gives 300 and 375
    // gives 350. At a width of 800 the height decides as well: 1000 gives 340, but 600 only 306.
    const std::pair<Size, Size> cases[] = {
        {{325, 780}, {300, 439}}, {{375, 812}, {350, 513}}, {{800, 1000}, {340, 498}}, {{800, 600}, {306, 448}}};
    for (const auto& [screen, card] : cases) {
        // The page stays open while the screen changes, so the card has to be laid out anew
        // without being built again.
        shell().resize(screen);
        wait(1);
        EXPECT_EQ(boxOf("1.jpg").size(), card) << screen.width << " by " << screen.height;
        EXPECT_TRUE(boxOf("1.jpg").contains(boxOf(SHARE_ICON).center()));
    }
}

}  // namespace
}  // namespace kovira
