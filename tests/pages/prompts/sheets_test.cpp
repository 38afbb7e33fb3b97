/*
 * Drives the share, urge, school guide and public-feed sheets with taps on visible text and
 * scripted server answers, then compares what was shown, sent, tracked and posted. A test usually
 * opens a page by its entry name, steers an endpoint with reply, drop, hold or restore, taps, and
 * reads the records at the end. Toasts, requests and reports pile up across openings within a test
 * until startOn begins afresh, so the order of steps decides what the final lists must hold. The
 * public sheet is also measured box by box on several screens, since its choices must stay
 * reachable under a long title.
 */
#include <algorithm>

#include "host/view/node.h"
#include "pages/common/theme.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SESSION_LIST = "/ext2/kovira/im/login/sessionList";
constexpr const char* SHARE_FEED = "/ext2/kovira/group/shareFeed";
constexpr const char* RECALL_FRIEND = "/ext2/kovira/feed/recallFriend";
constexpr const char* SET_PUBLIC = "/ext2/kovira/feed/setPublic";

using ShareSheet = PageTest;

TEST_F(ShareSheet, ARefusalKeepsThePageAndASuccessClosesIt) {
    open("sharefeed/index");
    EXPECT_FALSE(shows("Kovira官方小助手"));
    // Cancelling the confirmation sends and tracks nothing: the three share_content reports
    // counted below belong to the three taps on "确定".
    tap("苏念");
    tap("取消");
    scrollTo("高二（3）班通知群");
    // This first attempt meets the server's standing answer, a refusal, whose own message becomes
    // the first toast. The second attempt gets no answer at all and ends in the general network
    // message. The page has to survive both.
    tap("高二（3）班通知群");
    tap("确定");
    server.drop(SHARE_FEED);
    tap("高二（3）班通知群");
    tap("确定");
    EXPECT_FALSE(isClosed());

    server.restore(SHARE_FEED);
    // Holding the answer keeps the request in flight, which is the one moment when the loading
    // indicator can be observed. Without it the success would already have closed the page.
    server.hold(SHARE_FEED);
    tap("夏知秋");
    EXPECT_TRUE(shows("将Kovira分享给 夏知秋 "));
    tap("确定");
    EXPECT_TRUE(isLoading());
    release(SHARE_FEED);

    EXPECT_THAT(toasts(), ElementsAre("该群已开启全员禁言", "网络异常", "分享成功"));
    // A single person is sent under groupId as well; the type "single" is what tells the server
    // that the id is a user's.
    EXPECT_EQ(server.last(SHARE_FEED), (Map{{"feedId", "p1"}, {"groupId", "u6"}, {"type", "single"}}));
    EXPECT_THAT(posted("ShareFeedPageClose"), ElementsAre(envelope(15, Map())));
    EXPECT_THAT(tracked("sharefeed_select_pageshow"), SizeIs(1));
    EXPECT_THAT(tracked("share_content"), SizeIs(3));
    EXPECT_TRUE(isClosed());
    EXPECT_FALSE(isLoading());
}

TEST_F(ShareSheet, ReportsEachKindOfChatAsItsChannel) {
    // The odd kinds matter most. An absent groupType is reported as "friend" even though the chat
    // is a group, the fraction 1.5 still counts as a school group, and 1e300, which fits no
    // built-in integer type, must give an empty channel rather than a wrong one.
    const std::pair<Value, const char*> cases[] = {
        {{}, "friend"}, {1.5, "school_group"}, {2, "personal_group"}, {1e300, ""}};
    for (const auto& [kind, channel] : cases) {
        const Map group = Map{{"groupName", "群"}}.put("groupType", kind);
        server.reply(SESSION_LIST,
                     ok(Map{{"list", Array{Map{{"userid", "g"}, {"chatType", "group"}, {"groupInfo", group}}}}}));
        // The explicit empty options leave out the defaults that supplied feedId "p1" above, hence
        // the empty feed_id in the report.
        open("sharefeed/index", {});
        tap("群");
        tap("确定");
        // Reports from earlier rounds are still in the journal, so the newest is compared. The
        // request's type stays "group" whatever the channel says.
        EXPECT_EQ(tracked("share_content").back(), (Map{{"feed_id", ""}, {"channel", channel}, {"remote_id", "g"}}));
        EXPECT_EQ(server.last(SHARE_FEED).text("type"), "group");
    }
}

TEST_F(ShareSheet, SharesToTheChatThatWasTappedEvenIfItsCellHasMovedOn) {
    // The first chat has a name but no userid. It is listed, yet tapping it must not bring up the
    // confirmation, as there would be no id to send.
    Array chats{Map{{"userinfo", Map{{"name", "无名"}}}}};
    for (int n = 1; n <= 40; ++n) {
        chats.add(Map{{"userid", "u" + std::to_string(n)}, {"userinfo", Map{{"name", std::to_string(n)}}}});
    }
    server.reply(SESSION_LIST, ok(Map{{"list", chats}}));
    open("sharefeed/index");
    tap("无名");
    EXPECT_FALSE(shows("确定"));

    // The iterator points into this vector, so the vector has to outlive the scrolling below. It
    // is taken before the tap, while the list is what the page shows; the list is then scrolled
    // through its node with the confirmation still open.
    const auto sightings = driver().sightings();
    const auto list = std::ranges::find(sightings, desktop::Sighting::Kind::Scroller, &desktop::Sighting::kind);
    tap("1");
    list->node->scrollable()->scrollBy(2000);
    wait(1);
    // Proves that the tapped chat has really left the view. Sending "u1" afterwards shows that the
    // choice was fixed at the tap and not read back from a cell that may hold another chat by now.
    EXPECT_FALSE(shows("1"));
    tap("确定");
    EXPECT_EQ(server.last(SHARE_FEED).text("groupId"), "u1");
}

TEST_F(ShareSheet, WithoutAChatItSaysSoAndCanBeClosed) {
    const Map official = Map{{"list", Array{Map{{"type", "official"}, {"userid", "k"}}}}};
    // Three replies lead to the same empty page: a success without data, a list whose one chat is
    // official and therefore left out, and a refusal whose list is ignored. The refusal's message
    // is not shown as a toast either, as the last check confirms.
    for (const Map& reply : {ok(), ok(official), refusal(1, "不行", Map{{"list", Array{Map()}}})}) {
        server.reply(SESSION_LIST, reply);
        open("sharefeed/index");
        EXPECT_THAT(texts(), ElementsAre("分享", "当前没有聊天哦", "快去添加朋友吧"));
        tap("vc_close_icon.png");
        EXPECT_TRUE(isClosed());
    }
    EXPECT_THAT(toasts(), IsEmpty());
}

using ListSheets = PageTest;

TEST_F(ListSheets, CloseAtALongPullOnIOSOnly) {
    for (const Platform platform : PLATFORMS) {
        for (const char* entry : {"sharefeed/index", "urgepublish/indexNuv"}) {
            startOn(platform);
            open(entry);
            // A short pull must leave the page open on both platforms, so that the longer one
            // alone accounts for the closing on iOS.
            pullDown(40);
            EXPECT_FALSE(isClosed());
            pullDown(300);
            EXPECT_EQ(isClosed(), platform == Platform::IOS) << entry;
        }
    }
}

using UrgeSheet = PageTest;

TEST_F(UrgeSheet, SendsTheChosenInTheGridsOrderAndKeepsThemAfterAFailure) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("urgepublish/indexNuv");
        EXPECT_EQ(boxOf("苏念").y, boxOf("周子墨").y);
        EXPECT_GT(boxOf("许星河").y, boxOf("周子墨").y);
        // Two taps on "陈一诺" choose and drop that friend again. The button is then tapped with
        // nobody chosen, which must send nothing: the three requests counted below come from the
        // three later taps.
        for (const char* name : {"陈一诺", "陈一诺", "戳ta更新", "周子墨", "苏念"}) {
            tap(name);
        }
        server.drop(RECALL_FRIEND);
        tap("戳ta更新");
        server.reply(RECALL_FRIEND, refusal(400, "太频繁"));
        tap("戳ta更新");
        EXPECT_FALSE(isClosed());

        server.restore(RECALL_FRIEND);
        tap("戳ta更新");
        // The parentheses make a vector of three equal maps. All three attempts, the unanswered
        // one included, carry the same ids, so neither failure clears the choice.
        EXPECT_EQ(server.requests(RECALL_FRIEND), std::vector(3, Map{{"friendIds", "u2,u4"}, {"pageSource", "alert"}}));
        EXPECT_THAT(toasts(), ElementsAre("网络异常", "太频繁", "已提醒朋友更新"));
        EXPECT_THAT(tracked("urgeupdate_window_show"), SizeIs(1));
        EXPECT_TRUE(isClosed());
        EXPECT_FALSE(isLoading());
    }
}

TEST_F(UrgeSheet, FriendsMayArriveChosenAndWithoutAnId) {
    // The number 1 marks a friend as chosen and the text "1" does not, so "a" stays out. The first
    // friend is chosen but has no id and contributes an empty part: "" and "b" joined by a comma
    // give ",b".
    const Array friends{Map{{"isSelect", 1}}, Map{{"id", "a"}, {"isSelect", "1"}}, Map{{"id", "b"}, {"isSelect", 1}}};
    server.reply(RECALL_FRIEND, ok());
    open("urgepublish/indexNuv", {.extraInitMap = {{"list", friends}, {"btnText", "催更"}}});
    tap("催更");
    EXPECT_EQ(server.last(RECALL_FRIEND).text("friendIds"), ",b");
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_TRUE(isClosed());
}

TEST_F(UrgeSheet, ASuccessWithoutAMessageClosesQuietly) {
    // Success may be signalled by ec or by errcode, and data may be absent. Neither reply has a
    // message, so the page closes without a toast.
    for (const Map& reply : {Map{{"ec", 0}}, Map{{"errcode", 0}, {"data", Map()}}}) {
        server.reply(RECALL_FRIEND, reply);
        open("urgepublish/indexNuv");
        tap("苏念");
        tap("戳ta更新");
        EXPECT_TRUE(isClosed()) << toJson(reply);
    }
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(UrgeSheet, TheButtonIsPinkWhileSomeoneIsChosen) {
    open("urgepublish/indexNuv");
    const auto sightings = driver().sightings();
    // The style is held by reference and read again after each tap. This works as long as the page
    // restyles the same node; a page that built a new button would leave the reference behind.
    const Style& button = std::ranges::find(sightings, "戳ta更新", &desktop::Sighting::name)->node->style();
    tap("苏念");
    EXPECT_EQ(button.background, ACCENT);
    tap("苏念");
    EXPECT_EQ(button.background, OUTLINE);
}

using SchoolGuide = PageTest;

TEST_F(SchoolGuide, ByDefaultItGivesWayToTheSchoolSearch) {
    const Map source{{"source", "no_school_publish_guide"}};
    open("SchoolPublishGuideAlert/indexNuv", {});
    EXPECT_THAT(texts(), ElementsAre("Kovira可以发送给同学啦", "填写学校，设置「公开可见」", "去设置", "暂不设置"));
    tap("去设置");
    EXPECT_THAT(opened("KVSchoolSearchPage"), ElementsAre(source));
    EXPECT_THAT(tracked("school_guide_show"), ElementsAre(source));
    // Unlike the other variant below, this one opens the search itself and posts no event to the
    // native app.
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_TRUE(isClosed());
}

TEST_F(SchoolGuide, OtherwiseItAsksInTheConfiguredWordsAndTellsTheNativeApp) {
    // Only the title is configured, so the second line keeps its built-in wording.
    native().options().configGroups[82] = {{"publish_school_guide_title", "公开吧"}};
    // Both 0 and "1" select this variant, which is absent by default. The journal spans the two
    // rounds: two showings, but one click and one event, since cancelling adds neither.
    for (const auto& [variant, choice] : {std::pair{Value(0), "取消"}, {Value("1"), "确认"}}) {
        open("SchoolPublishGuideAlert/indexNuv", {.extraInitMap = {{"isGuideSetSchool", variant}}});
        EXPECT_THAT(texts(), ElementsAre("公开吧", "让同学看到你，收获更多互动", "确认", "取消"));
        tap(choice);
        EXPECT_TRUE(isClosed());
    }
    EXPECT_THAT(tracked("school_publish_guide_windowshow"), SizeIs(2));
    EXPECT_THAT(tracked("school_publish_guide_click"), SizeIs(1));
    EXPECT_THAT(posted("SCHOOL_PUBLISH_GUIDE_SELECT_SCHOOL"), ElementsAre(envelope(9)));
}

using PublicSheet = PageTest;

TEST_F(PublicSheet, SendsOneScopeAtATimeAndAnnouncesOnlyASuccess) {
    // The configured entry replaces the first choice with type "7"; the second has no entry and
    // keeps its default text and type "2".
    const Map input{{"title", "公开吗"}, {"config", Array{Map{{"type", "7"}, {"text", "全部"}}}}};
    openRoute({"FeedPublicPage", {{"extraInitMap", input}, {"showImmediately", "1"}}});
    EXPECT_THAT(texts(),
                ElementsAre("公开吗", "选择公开后可以在「谁可以看」中再次修改权限", "全部", "最近5条", "取消"));
    EXPECT_THAT(server.requests("/ext/kovira/home/popShow"), ElementsAre(Map{{"scene", "publicGuidePop"}}));

    server.hold(SET_PUBLIC);
    server.reply(SET_PUBLIC, refusal(1, "请先设置学校"));
    tap("全部");
    // This tap falls while the first request is waiting. It is dropped, not queued, or the list of
    // requests below would hold a third entry.
    tap("最近5条");
    release(SET_PUBLIC);
    EXPECT_THAT(posted("FEED_PUBLIC_SUCCESS"), IsEmpty());

    server.restore(SET_PUBLIC);
    tap("最近5条");
    release(SET_PUBLIC);
    EXPECT_THAT(server.requests(SET_PUBLIC), ElementsAre(Map{{"type", "7"}}, Map{{"type", "2"}}));
    EXPECT_THAT(toasts(), ElementsAre("请先设置学校", "操作成功"));
    EXPECT_THAT(posted("FEED_PUBLIC_SUCCESS"), ElementsAre(envelope(9, Map())));
    EXPECT_TRUE(isClosed());
}

TEST_F(PublicSheet, ALongTitleIsShownWholeAboveTheDescription) {
    const std::string title = "公开你的Kovira，让临江高级中学和城南第一实验中学的同学们都能看到你的照片";
    open("FeedPublicPage", {.extraInitMap = {{"title", title}}});
    EXPECT_GT(boxOf(title).height, 1.5 * 23);
    EXPECT_LT(boxOf(title).bottom(), boxOf("选择公开后可以在「谁可以看」中再次修改权限").y);

    // A title of three lines and a subtitle of two still leave room for every choice, and need no scrolling, even
    // above a home indicator.
    const std::string longer = title + "，收获更多互动和点赞";
    const std::string desc = "选择公开后可以在「谁可以看」中再次修改权限，也可以随时在设置里关闭公开可见";
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            open("FeedPublicPage", {.extraInitMap = {{"title", longer}, {"desc", desc}}});
            // Each position is checked against the box above it: the title 44 below the sheet's
            // top, the subtitle 7 below the title, the first choice 41 below the subtitle. The
            // gaps therefore hold however many lines the texts wrap to.
            const Rect sheet = window().frame();
            const Rect titleBox = boxOf(longer);
            const Rect descBox = boxOf(desc);
            EXPECT_GT(titleBox.height, 2.5 * 19);
            EXPECT_NEAR(titleBox.y, sheet.y + 44, 0.01);
            EXPECT_NEAR(descBox.y, titleBox.bottom() + 7, 0.01);
            EXPECT_NEAR(boxOf("最近三个月").y, descBox.bottom() + 41, 0.01);
            for (const char* choice : {"最近三个月", "最近5条", "取消"}) {
                EXPECT_NEAR(boxOf(choice).height, 62, 0.01) << choice;
            }
            EXPECT_LE(boxOf("取消").bottom(), sheet.bottom());

            // Everything fits here, so a scroll must move nothing; the boxes are compared exactly,
            // without a tolerance.
            scroll(200);
            EXPECT_EQ(boxOf(longer), titleBox);
            EXPECT_EQ(boxOf(desc), descBox);
        }
    }
}

TEST_F(PublicSheet, ATitleTooLongForTheSheetScrollsAndLeavesEveryChoiceInPlace) {
    std::string title;
    for (int n = 0; n < 5; ++n) {
        title += "公开你的Kovira，让临江高级中学和城南第一实验中学的同学们都能看到你的照片";
    }
    const std::string desc = "选择公开后可以在「谁可以看」中再次修改权限";
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            open("FeedPublicPage", {.extraInitMap = {{"title", title}}});
            const Rect sheet = window().frame();
            EXPECT_NEAR(boxOf(title).y, sheet.y + 44, 0.01);
            for (const char* choice : {"最近三个月", "最近5条", "取消"}) {
                // The choices keep their full height of 62; the space a long title lacks is taken
                // from the scrolling text instead.
                EXPECT_NEAR(boxOf(choice).height, 62, 0.01) << choice;
            }
            // "取消" may reach into the home indicator by the blank beneath its text, no further.
            EXPECT_LE(boxOf("取消").bottom() - 62.0 / 3, sheet.bottom() - window().safeArea().bottom + 0.01);

            // The title's last line and the subtitle scroll into view above the choices.
            scroll(5000);
            const Rect subtitle = boxOf(desc);
            EXPECT_NEAR(subtitle.bottom(), boxOf("最近三个月").y - 41, 0.01);
            EXPECT_NEAR(boxOf(title).bottom(), subtitle.y - 7, 0.01);

            server.hold(SET_PUBLIC);
            tap("最近三个月");
            // Ignored while the first choice is in flight, whereas "取消" must still work; the one
            // recorded request is of type "1".
            tap("最近5条");
            tap("取消");
            EXPECT_TRUE(isClosed());
            EXPECT_THAT(server.requests(SET_PUBLIC), ElementsAre(Map{{"type", "1"}}));
        }
    }
}

TEST_F(PublicSheet, CanBeCancelledWhileItWaits) {
    server.hold(SET_PUBLIC);
    open("FeedPublicPage", {});
    // The answer is held and never released, so the page has to close without it. The request has
    // already gone out by then and is not taken back.
    tap("最近三个月");
    tap("取消");
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(server.last(SET_PUBLIC).text("type"), "1");
}

}  // namespace
}  // namespace kovira
