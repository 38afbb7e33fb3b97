/*
 * Drives the contest's guide, entry, success and vote pages in a simulated app, and checks what
 * each tap leaves behind: server requests, posted events, toasts and opened windows. A test
 * scripts the server first, then opens a page, acts on it and compares the records. A held request
 * stays unanswered until its release, which is how the tests tap again or close a window in the
 * middle of a request. Loops that call startOn begin each pass with fresh records; loops without
 * it let the records add up on purpose.
 */
#include "host/view/image.h"
#include "host/view/node.h"
#include "pages/common/paging.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* POSTS = "/ext2/kovira/feed/hisList";
constexpr const char* CLICK = "/ext2/kovira/school/activity/buttonClick";
constexpr const char* CONTRIBUTE = "/ext2/kovira/school/activity/contribute";
constexpr const char* DONE = "/ext2/kovira/school/activity/contributeDone";
constexpr const char* LEVELS = "/ext2/kovira/school/activity/voteLevelList";
constexpr const char* VOTE = "/ext2/kovira/school/activity/vote";

constexpr const char* ENTERED = "SCHOOLCONTRIBUTERELEASEPUBLISHFINISH";
constexpr const char* VOTED = "APPEARANCEVOTEDSUCCESSFULLY";
constexpr const char* WEB = "KVWKWebController";

constexpr const char* ENTRY_GUIDE = "contributepage/contributeGuideIndexNuv";
constexpr const char* FRIEND_GUIDE = "contributepage/friendGuideIndexNuv";
constexpr const char* SYSTEM_GUIDE = "contributepage/systemGuideIndexNuv";
constexpr const char* POST_GRID = "contributepage/contributeIndexNuv";
constexpr const char* SUCCESS_SHEET = "contributepage/successIndexNuv";
constexpr const char* VOTE_POPUP = "contributepage/votePopupIndexNuv";

constexpr const char* INVITE_TEXT = "邀请我的朋友一起打榜";
constexpr const char* PANEL = "activity_gradule01.png";

Map contestPage(const std::string& query) {
    return {{"url", Addresses().contestPage + "?_bid=1003993&_ui=256&_ui_mode=0&" + query}, {"showType", "push"}};
}

// isChoose is text, not a number: "1" while the invitation box is ticked, which it is when a page
// opens, and "0" after a tap has cleared it.
Map click(std::string_view type, std::string_view feedId, std::string_view isChoose) {
    return {{"type", type}, {"feedId", feedId}, {"isChoose", isChoose}};
}

/// The whole of a label, with what of it is scrolled out of view, on the screen.
Rect wholeBoxOf(desktop::Driver driver, std::string_view name) {
    for (const desktop::Sighting& sighting : driver.sightings()) {
        if (sighting.name != name) continue;
        // The node's own corner is mapped to the window and paired with its full frame, because
        // boxOf gives only the part that is in view.
        const Point origin = sighting.node->toWindow({0, 0});
        return {origin.x, origin.y, sighting.node->frame().width, sighting.node->frame().height};
    }
    // A name that is nowhere on the screen gives a default Rect, not a failure.
    return {};
}

/// A friend guide's description far longer than the room for it.
std::string longDesc() {
    // 30 copies of a 19-character sentence make 570 characters.
    std::string desc;
    for (int line = 0; line < 30; ++line) {
        desc += "苏念等3位朋友邀请你一起为青禾中学打榜";
    }
    return desc;
}

using ContestGuides = PageTest;

// On the 667-high iPhone the 600-high sheet leaves a strip of 67 above it, so the tap at y 50
// lands outside and closes, while the one at y 300 lands on the sheet. On the 600-high iPhone and
// on Android the panel fills the screen, and the same tap hits the page itself. The button keeps
// 40 below it in all three cases: it starts 100 above the bottom and is 60 high.
TEST_F(ContestGuides, OnlyATallIPhoneGetsASheet) {
    struct Case {
        Platform platform;
        double screenHeight;
        bool isSheet;
    };
    for (const auto [platform, screenHeight, isSheet] :
         {Case{Platform::IOS, 667, true}, Case{Platform::IOS, 600, false}, Case{Platform::Android, 844, false}}) {
        SCOPED_TRACE(screenHeight);
        startOn(platform, {375, screenHeight});
        open(SYSTEM_GUIDE);
        EXPECT_EQ(boxOf(PANEL).height, isSheet ? 600 : screenHeight);
        EXPECT_EQ(boxOf("去看看"), (Rect{15, screenHeight - 100, 345, 60}));
        EXPECT_NEAR(boxOf("system_guide_icon.png").height, 216.5, 0.01);
        tapAt({100, 300});
        EXPECT_FALSE(isClosed());
        tapAt({100, 50});
        EXPECT_EQ(isClosed(), isSheet);
    }
}

// The screen is wider than it is high, so a banner sized by the width alone could run into the
// text above or below it.
TEST_F(ContestGuides, TheBannerLeavesTheTextsFreeOnAWideScreen) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {800, 700});
        open(SYSTEM_GUIDE);
        const Rect banner = boxOf("system_guide_icon.png");
        EXPECT_GT(banner.y, boxOf("参与活动，有机会赢取iphone14").bottom());
        EXPECT_LT(banner.bottom(), boxOf(INVITE_TEXT).y);
    }
}

TEST_F(ContestGuides, ALongDescriptionKeepsEveryLineAndScrollsBetweenTheTextsAroundIt) {
    const std::string desc = longDesc();
    const Map input{{"icons", Array{hostImage("/avatar/u2.png"), hostImage("/avatar/u3.png")}}, {"desc", desc}};
    for (const Size screen : SCREENS) {
        for (const Platform platform : PLATFORMS) {
            SCOPED_TRACE(screen.height);
            startOn(platform, screen);
            open(FRIEND_GUIDE, {.extraInitMap = input});
            const Rect avatar = boxOf("u2.png");
            EXPECT_GT(avatar.y, boxOf("参与活动，有机会赢取iphone14").bottom());
            // The avatars keep their size; the long text has to scroll in the room that is left
            // and may not squeeze them.
            EXPECT_NEAR(avatar.height, 120, 0.01);
            // In view between the avatars and the tick box, and not cut short: its end runs on below the box until it
            // is scrolled into view.
            EXPECT_GT(boxOf(desc).y, avatar.bottom());
            EXPECT_LT(boxOf(desc).bottom(), boxOf(INVITE_TEXT).y);
            EXPECT_GT(wholeBoxOf(driver(), desc).bottom(), boxOf(INVITE_TEXT).y);
            // The distance is far more than the text needs, so the scroll stops at the text's end
            // on each of the screens.
            scroll(10000);
            EXPECT_LT(wholeBoxOf(driver(), desc).bottom(), boxOf(INVITE_TEXT).y);
        }
    }
}

// A drag as far across as down, such as (80, 80), does not count as downward, whereas 2 straight
// down is enough. The three harmless swipes share one window, so a close by one of them would show
// in the check that follows. Android's guide stays open through all four.
TEST_F(ContestGuides, OnlyADownwardDragClosesTheSheet) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(FRIEND_GUIDE);
        for (const Point by : {Point{0, -80}, Point{80, 0}, Point{80, 80}}) {
            driver().swipe({100, 400}, by);
        }
        EXPECT_FALSE(isClosed());
        driver().swipe({100, 400}, {0, 2});
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(ContestGuides, ADownwardDragScrollsALongDescriptionBackBeforeItClosesTheSheet) {
    const std::string desc = longDesc();
    const auto openGuide = [&] {
        startOn(Platform::IOS);
        open(FRIEND_GUIDE, {.extraInitMap = {{"icons", Array{hostImage("/avatar/u2.png")}}, {"desc", desc}}});
    };
    openGuide();
    // A point on the screen, not on the text: it stays valid for later swipes and for the reopened
    // guide, which has the same layout.
    const Point inDesc = boxOf(desc).center();
    const double top = wholeBoxOf(driver(), desc).y;
    const auto swipe = [&](Point from, double by) {
        driver().swipe(from, {0, by});
        // The boxes are read only after the movement has had time to settle.
        wait(3);
    };

    swipe(inDesc, -150);
    const double scrolledOn = wholeBoxOf(driver(), desc).y;
    EXPECT_LT(scrolledOn, top - 100);
    // Of the 150 scrolled on, 60 comes back, so the text is still away from its top and the drag
    // is spent on scrolling. The limits of 100 and 40 leave some slack below the finger's travel.
    swipe(inDesc, 60);
    EXPECT_FALSE(isClosed());
    EXPECT_GT(wholeBoxOf(driver(), desc).y, scrolledOn + 40);

    // Outside the description the sheet still closes, and so does it once the description is back at its top.
    swipe(boxOf("u2.png").center(), 2);
    EXPECT_TRUE(isClosed());
    openGuide();
    swipe(inDesc, -150);
    // 400 is far more than the 150 to be won back, yet the surplus does not close the sheet. A
    // drag that begins as a scroll stays one, and closing takes a new drag that begins with the
    // text at its top.
    swipe(inDesc, 400);
    EXPECT_FALSE(isClosed());
    EXPECT_EQ(wholeBoxOf(driver(), desc).y, top);
    swipe(inDesc, 2);
    EXPECT_TRUE(isClosed());
}

TEST_F(ContestGuides, EachReportsItselfAndLeadsToTheContestPage) {
    struct Case {
        const char* entry;
        const char* scene;
        const char* event;
        Map fields;
        const char* button;
        const char* type;
        const char* query;
    };
    const std::vector<Case> cases{
        {ENTRY_GUIDE, "lumoPublish", "school_activity_guide_publish_windowshow", Map(), "选择其他", "join_chooseOther",
         "source=publish&_ui_bg=ffb1cb&_contribute=1"},
        {FRIEND_GUIDE, "lumoInvite", "school_activity_guide_windowshow", Map{{"type", "invited"}}, "去看看",
         "join_invited", "source=invited&_ui_bg=000000"},
        {SYSTEM_GUIDE, "lumoOperate", "school_activity_guide_windowshow", Map{{"type", "system"}}, "去看看",
         "join_operation", "source=system&_ui_bg=000000"},
    };
    for (const Case& guide : cases) {
        SCOPED_TRACE(guide.entry);
        startOn(Platform::IOS);
        open(guide.entry, {.extraInitMap = {{"feedId", "p1"}, {"clickGoto", ""}}});
        EXPECT_TRUE(shows("「Lumo高校战」火热报名中") && shows("参与活动，有机会赢取iphone14"));
        // Clears the box that is ticked at first, which is why the click below is expected with
        // "0".
        tap(INVITE_TEXT);
        tap(guide.button);
        EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(Map{{"scene", guide.scene}}));
        EXPECT_THAT(tracked(guide.event), ElementsAre(guide.fields));
        EXPECT_THAT(server.requests(CLICK), ElementsAre(click(guide.type, "", "0")));
        EXPECT_THAT(opened(WEB), ElementsAre(contestPage(guide.query)));
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(ContestGuides, TheFriendGuideFollowsItsRouteOnceTheReportGoesThrough) {
    open(FRIEND_GUIDE, {.extraInitMap = {{"icons", Array{"", hostImage("/avatar/u2.png"), hostImage("/avatar/u3.png")}},
                                         {"clickGoto", Route{"Camera", {}}.toText()}}});
    // Two avatars 120 wide and 96 apart span 96 + 120 = 216, which is centred on the 390-wide
    // screen: the first starts at 87.
    EXPECT_EQ(boxOf("u2.png").x, (390 - 216) / 2);
    EXPECT_EQ(boxOf("u3.png").x - boxOf("u2.png").x, 96);

    // The guide has to survive each refusal, or the next tap would find no button. Code 7 is told
    // in the server's own words, while code -1 has its text replaced by the general network
    // message.
    for (const Map& reply : {refusal(7, "活动已结束"), refusal(7, ""), refusal(-1, "内部错误")}) {
        server.reply(CLICK, reply);
        tap("去看看");
    }
    EXPECT_THAT(toasts(), ElementsAre("活动已结束", "网络异常"));
    server.restore(CLICK);
    tap("去看看");
    EXPECT_EQ(topWindow(), "Camera");
}

// The window is gone before the reply arrives. A refusal is still told and the indicator still
// ends, but a success must not open the contest page any more. Both passes share one record, so
// the single toast also shows that the success said nothing.
TEST_F(ContestGuides, AReportThatFailsAfterTheGuideHasClosedIsStillTold) {
    for (const Map& reply : {refusal(7, "活动已结束"), ok()}) {
        open(SYSTEM_GUIDE);
        server.reply(CLICK, reply);
        server.hold(CLICK);
        tap("去看看");
        // The host closes it, as the indicator keeps the user from doing so.
        shell().close(window());
        release(CLICK);
        EXPECT_FALSE(isLoading());
    }
    EXPECT_THAT(toasts(), ElementsAre("活动已结束"));
    EXPECT_THAT(opened(WEB), IsEmpty());
}

TEST_F(ContestGuides, ThePostIsEnteredOnceHoweverOftenTheButtonIsTapped) {
    // The id holds characters with a meaning in a query: requests carry it as it is, and only the
    // page's address has it escaped, as a%26b%3Dc.
    open(ENTRY_GUIDE, {.extraInitMap = {{"feedId", "a&b=c"}}});
    server.drop(CONTRIBUTE);
    tap("立即投稿");
    EXPECT_THAT(posted(ENTERED), IsEmpty());

    server.restore(CONTRIBUTE);
    server.hold(CONTRIBUTE);
    tap("立即投稿");
    tap("立即投稿");
    // The last tap's report is answered after the entry has finished. It must not enter the post
    // again or leave the indicator running.
    server.hold(CLICK);
    tap("立即投稿");
    release(CONTRIBUTE);
    release(CLICK);

    // Each of the four taps is reported, but only two enter the post: the dropped one and the
    // first of the three made while an entry was under way.
    EXPECT_EQ(server.requests(CLICK), std::vector(4, click("join_publish", "a&b=c", "1")));
    EXPECT_EQ(server.requests(CONTRIBUTE), std::vector(2, Map{{"feedId", "a&b=c"}}));
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "投稿成功"));
    EXPECT_THAT(posted(ENTERED), ElementsAre(envelope(15)));
    EXPECT_THAT(opened(WEB), ElementsAre(contestPage("source=publish&_ui_bg=ffb1cb&_canvass=1&_feedId=a%26b%3Dc")));
    EXPECT_FALSE(isLoading());
}

using ContestEntry = PageTest;

TEST_F(ContestEntry, APostIsChosenEnteredAndCanvassedFor) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(POST_GRID);
        EXPECT_THAT(tracked("school_activity_publish_feed_show"), ElementsAre(Map{{"source", "activityLumo"}}));
        // The camera tile takes the first cell of a grid of three columns: p1 and p2 follow it in
        // the first row, and p3 starts the second row below it.
        EXPECT_EQ(boxOf("u1-p2.jpg").y, boxOf("contribute_shot.png").y);
        EXPECT_EQ(boxOf("u1-p3.jpg").x, boxOf("contribute_shot.png").x);

        // This post is turned down with a toast and does not become the choice, so the button
        // sends nothing.
        tapAt(boxOf("u1-p4.jpg").center());
        tap("立即投稿");
        EXPECT_EQ(server.count(CONTRIBUTE), 0);

        // A second choice replaces the first: only p45 is sent, although p1 was tapped before it.
        // With 20 posts to a page, p45 also has to be loaded by scrolling.
        tap("u1-p1.jpg");
        scrollTo("u1-p45.jpg");
        tap("u1-p45.jpg");
        server.hold(CONTRIBUTE);
        tap("立即投稿");
        // Unlike the guide's button, the grid's cannot be tapped while an entry is under way.
        EXPECT_FALSE(tryTap("立即投稿"));
        release(CONTRIBUTE);
        EXPECT_THAT(server.requests(CONTRIBUTE),
                    ElementsAre(Map{{"feedId", "u1-p45"}, {"pageSource", "activityLumo"}}));
        EXPECT_THAT(toasts(), ElementsAre("相册上传的Kovira暂不支持参与", "投稿成功"));
        EXPECT_THAT(posted(ENTERED), ElementsAre(envelope(15)));
        EXPECT_TRUE(isClosed());

        EXPECT_TRUE(shows("u1-p45.jpg"));
        tap("马上拉票");
        EXPECT_THAT(server.requests(CLICK), ElementsAre(click("canvass", "u1-p45", "1")));
        EXPECT_EQ(topWindow(), WEB);
    }
}

TEST_F(ContestEntry, AFailedEntryKeepsTheChoice) {
    // With this setting the success sheet's address is built on the test host. It is set before
    // the page opens.
    native().options().configGroups[67] = {{"Intranet_environment", "1"}};
    open(POST_GRID);
    tap("u1-p2.jpg");
    server.drop(CONTRIBUTE);
    tap("立即投稿");
    EXPECT_THAT(posted(ENTERED), IsEmpty());

    // A success that says nothing of its own stays quiet.
    server.reply(CONTRIBUTE, Map{{"ec", 0}});
    // No post is tapped again after the dropped request, so this entry succeeds only if the choice
    // was kept.
    tap("立即投稿");
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
    const std::string path =
        "/fep/vaku/KoviraZylProject/contributepage/v-/1.x/sources/successIndexNuv.zyl?_bid=1004000";
    EXPECT_THAT(opened(Route::BUNDLE_PAGE), ElementsAre(Map{{"showType", "present"},
                                                            {"pHeight", "527"},
                                                            {"url", Addresses().testPageHost + path},
                                                            {"extraInitMapStr", R"({"feedId":"u1-p2"})"}}));
}

// The page number moves on even after a refusal, but the cursor does not: page 1 is refused with
// cursor "20", and the next request is page 2 with "20" again. Going by the number alone would
// miss the posts of the refused page.
TEST_F(ContestEntry, AFailedPageIsAskedForAgainWithTheSameCursor) {
    const auto request = [](int page, std::string_view cursor) {
        return Map{{"remoteId", "u1"},
                   {"page", page},
                   {"count", 20},
                   {"nextPageParams", cursor},
                   {"pageSource", "lumoActivity"}};
    };
    startOn(Platform::IOS, {375, 667});
    open(POST_GRID);
    server.hold(POSTS);
    scroll(2000);
    server.reply(POSTS, refusal(1, "稍后再试"));
    release(POSTS);
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));

    scroll(-2000);
    scroll(2000);
    // A reply without posts or a "remain" mark ends the list, so the last scroll to the bottom
    // adds no fourth request.
    server.reply(POSTS, ok());
    release(POSTS);
    scroll(-2000);
    scroll(2000);
    EXPECT_THAT(server.requests(POSTS), ElementsAre(request(0, ""), request(1, "20"), request(2, "20")));
}

TEST_F(ContestEntry, AUserWithoutPostsIsLedToTheCamera) {
    for (const char* control : {"立即拍摄", "contribute_shot.png"}) {
        startOn(Platform::Android);
        // The reply promises more but brings no posts. The page goes on asking by itself and gives
        // up after MAX_FRUITLESS_PAGES requests, instead of asking without end.
        server.reply(POSTS, ok(Map{{"remain", 1}}));
        open(POST_GRID, {.urlParams = {{"source", "banner"}}});
        wait(5);
        EXPECT_EQ(server.count(POSTS), Paging::MAX_FRUITLESS_PAGES);
        tap(control);
        EXPECT_THAT(opened("SchoolReleasePage"), ElementsAre(Map{{"showType", "contribute"}, {"source", "banner"}}));
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(ContestEntry, PostsThatFollowAnEmptyFirstPageCanBeEntered) {
    server.hold(POSTS);
    open(POST_GRID);
    server.reply(POSTS, ok(Map{{"remain", 1}}));
    release(POSTS);
    // The camera prompt stands while the second request is held. It must give way to the grid when
    // that request brings posts.
    EXPECT_TRUE(shows("立即拍摄"));
    server.restore(POSTS);
    release(POSTS);
    tap("u1-p1.jpg");
    tap("立即投稿");
    EXPECT_EQ(server.count(CONTRIBUTE), 1);
}

TEST_F(ContestEntry, PullingTheGridDownClosesOnIOSOnly) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(POST_GRID);
        pullDown(300);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

// The sheet opens without its data, and a tap on the button fetches it again before anything is
// reported. That makes three DONE requests: the opening, the tap that fails, and the tap that goes
// on to the refused click. The last tap needs no fetch, as the data is kept.
TEST_F(ContestEntry, TheSuccessSheetFetchesWhatItLacksAndThenGoesOn) {
    server.drop(DONE);
    open(SUCCESS_SHEET);
    EXPECT_THAT(texts(), ElementsAre("投稿完成", "拉票提升排名，赢取iphone14！", "加载中...", INVITE_TEXT, "去拉票"));
    tap("去拉票");
    EXPECT_EQ(server.count(CLICK), 0);

    server.restore(DONE);
    server.reply(CLICK, refusal(1, "稍后再试"));
    tap("ic_checked.png");
    tap("去拉票");
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "网络异常", "稍后再试"));

    server.restore(CLICK);
    tap("ic_unchecked.png");
    tap("马上拉票");
    EXPECT_EQ(server.requests(DONE), std::vector(3, Map{{"feedId", "u1-p2"}}));
    EXPECT_THAT(server.requests(CLICK), ElementsAre(click("canvass", "u1-p2", "0"), click("canvass", "u1-p2", "1")));
    EXPECT_TRUE(isClosed());
}

using ContestVote = PageTest;

TEST_F(ContestVote, AnAcceptedVoteIsAnnounced) {
    open(VOTE_POPUP);
    EXPECT_THAT(tracked("school_activity_votelist_windowshow"),
                ElementsAre(Map{{"source", "activityLumo"}, {"feedId", "u2-p1"}}));
    EXPECT_TRUE(shows("剩余36票"));
    server.reply(VOTE, refusal(1, "投票太频繁"));
    tap("投票");
    // No level was tapped yet, so this is the one chosen at the start.
    EXPECT_EQ(server.last(VOTE).text("voteKey"), "vote_level_all");

    server.restore(VOTE);
    server.hold(VOTE);
    tap("5票");
    tap("投票");
    EXPECT_FALSE(tryTap("投票"));
    release(VOTE);
    EXPECT_EQ(server.last(VOTE), (Map{{"feedId", "u2-p1"},
                                      {"voteKey", "vote_level_5"},
                                      {"isDirect", "0"},
                                      {"source", "school_rank"},
                                      {"rank", "3"}}));
    EXPECT_THAT(toasts(), ElementsAre("投票太频繁", "投票成功"));
    // The count sent along is what is left after the vote: 36 - 5 = 31.
    EXPECT_THAT(posted(VOTED), ElementsAre(envelope(13, Map{{"residueTicKet", 31}, {"feedId", "u2-p1"}})));
    EXPECT_TRUE(isClosed());
}

TEST_F(ContestVote, TooFewTicketsLeadToTheTasks) {
    const Map taskSheet{{"url", Addresses().contestTaskPage + "?_bid=1003993&_ui=256&_ui_mode=0&_ui_bg=ffb1cb"},
                        {"showType", "present"},
                        {"pHeight", "527"},
                        {"openScale", "0"},
                        {"pIndicator", "0"},
                        {"extraInfo", Map{{"source", "KVVotePopupPage"}}}};
    // 50 is more than the 36 tickets left. The source decides where the user is led:
    // "activityLumo" gets the task sheet over the current page, the other one gets the contest
    // page with its tasks opened.
    for (const auto& [source, page] :
         {std::pair{"activityLumo", taskSheet}, std::pair{"", contestPage("_ui_bg=000000&_task=1")}}) {
        startOn(Platform::IOS);
        open(VOTE_POPUP, {.extraInitMap = {{"feedId", "u2-p1"}, {"source", source}}});
        tap("50票");
        tap("投票");
        EXPECT_THAT(opened(WEB), ElementsAre(page));
        EXPECT_THAT(posted(VOTED), IsEmpty());
        EXPECT_TRUE(isClosed());
    }
}

// The seventh level is left out, and it carries the key that is otherwise chosen at the start. The
// six others fill three columns 100 apart and rows 80 apart, so "f", at index 5, sits 2 columns
// right of and 1 row below "a".
TEST_F(ContestVote, OnlyTheFirstSixLevelsCount) {
    Array levels;
    for (const char* key : {"a", "b", "c", "d", "e", "f", "vote_level_all"}) {
        levels.add(Map{{"tickets", key}, {"voteLevel", key}});
    }
    server.reply(LEVELS, ok(Map{{"voteLevelList", levels}}));
    open(VOTE_POPUP);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("为TA投票", "a", "b", "c", "d", "e", "f", "剩余0票", "投票"));
    EXPECT_EQ(boxOf("f"), boxOf("a").moved({200, 80}));
    tap("投票");
    EXPECT_EQ(server.count(VOTE), 0);
}

TEST_F(ContestVote, WithoutAnEntryItCanOnlyBeClosed) {
    // The explicit empty input takes the place of the post that open supplies when it is called
    // with the page alone.
    open(VOTE_POPUP, {});
    tap("投票");
    EXPECT_EQ(server.count(VOTE), 0);
    tap("为TA投票");
    EXPECT_FALSE(isClosed());
    tapAt({195, 100});
    EXPECT_TRUE(isClosed());
}

}  // namespace
}  // namespace kovira
