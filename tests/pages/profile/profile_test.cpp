/*
 * Runs the profile page, and after it the post picker, against a scripted server and a fake native
 * side, and checks what is drawn, requested, posted and tracked. The profile and its posts are
 * separate requests, so the tests hold, drop or reorder their replies to pin down what shows while
 * either is outstanding. A held request is answered with whatever reply is in force when it is
 * released, which lets a test change the answer after the page has asked. Posted messages drive
 * reloads and local changes, and the picker tests cover paging and handing back one picture.
 */
#include <algorithm>

#include "host/shell/window.h"
#include "support/count_filled.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* PROFILE = "/ext/kovira/user/profile";
constexpr const char* POSTS = "/ext2/kovira/feed/hisList";
constexpr const char* ADD = "/ext/kovira/relation/acceptRecommend";
constexpr const char* NUDGE = "/ext2/kovira/feed/recallFriend";
constexpr const char* NO_POSTS = "没有可查看的Kovira";
constexpr const char* WIDGET_BUTTON = "设置小组件接收";
constexpr const char* LOCK = "icon_feedMini_visible_lock.png";
constexpr const char* MORE = "ic_profile_more.png";
constexpr const char* SETTINGS = "ic_profile_setting.png";
constexpr const char* BACK = "ic_profile_back.png";

/// Photos of May 2024, named "p<first>" and on.
Map posts(int first, int count, std::string_view next = "") {
    Array list;
    for (int number = first; number < first + count; ++number) {
        // Pictures are found by the last part of their address, so this id doubles as the name
        // that tests tap and measure. The time below is noon UTC on 15 May 2024, far enough from
        // the month's ends that no time zone moves it out of May.
        const std::string id = "p" + std::to_string(number);
        list.add(
            Map{{"source", Map{{"id", id}, {"type", 1}, {"imgSmall", "https://x/" + id}, {"createAt", 1715774400}}}});
    }
    // An empty cursor marks the last page: remain is 0 with it, and 1 with any other.
    return ok(Map{{"list", list}, {"remain", next.empty() ? 0 : 1}, {"nextPageParams", next}});
}

/// Of the sample's cast, u1 is signed in, u2 is a friend, u7 has asked to be one, and u9 is a stranger.
class Profile : public PageTest {
protected:
    void openUser(std::string_view id, const Map& more = {}) {
        openRoute({"PersonalProfile", Map{{"remoteId", id}}.putAll(more)});
    }
    void choose(std::string_view action) {
        tap(MORE);
        tap(action);
    }
    auto countOf(const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::count(names, name);
    }
};

TEST_F(Profile, ShowsPostsOnlyOnceTheProfileIsKnown) {
    server.hold(PROFILE);
    openUser("u2", {{"source", "chat"}});
    EXPECT_THAT(texts(), IsEmpty());
    release(PROFILE);
    EXPECT_TRUE(shows("u2-p1.jpg"));
    EXPECT_THAT(tracked("profile_pageshow"),
                ElementsAre(Map{{"relation", "friend"}, {"remote_id", "u2"}, {"source", "chat"}, {"is_see", "1"}}));

    startOn(Platform::Android);
    server.hold(POSTS);
    openUser("u2");
    EXPECT_TRUE(shows(NO_POSTS));
    release(POSTS);
    EXPECT_TRUE(shows("u2-p1.jpg"));
}

TEST_F(Profile, FallsBackOnTheCacheForTheOwnProfileOnly) {
    server.reply(PROFILE, refusal(5, "稍后再来"));
    openUser("u2");
    EXPECT_THAT(texts(), ElementsAre("请求失败，稍后重试"));
    EXPECT_THAT(toasts(), ElementsAre("稍后再来"));

    openUser("");
    EXPECT_EQ(server.last(PROFILE), (Map{{"remoteId", "u1"}}));
    scroll(600);
    // The profile request is still refused here, so this name can only come from what the device
    // holds about the signed-in user.
    EXPECT_TRUE(shows("林小满"));
    tap("编辑资料");
    EXPECT_THAT(opened("KVEditInformation"), ElementsAre(Map{{"source", "zyl"}}));
}

TEST_F(Profile, PagesOnByTheCursorWhileTheBarFadesIn) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openUser("u2");
        scroll(100);
        EXPECT_FALSE(shows(BACK));
        scroll(50);
        EXPECT_TRUE(shows(BACK));

        scrollTo("u2-p56.jpg");
        EXPECT_THAT(texts(), Contains(testing::MatchesRegex("[0-9]{4}/[0-9]{2}")));
        // 56 posts at 20 a page take three requests, the last of them sent with cursor 40.
        ASSERT_EQ(server.count(POSTS), 3);
        EXPECT_EQ(server.last(POSTS),
                  (Map{{"remoteId", "u2"}, {"count", "20"}, {"page", "0"}, {"nextPageParams", "40"}}));

        tap("u2-p56.jpg");
        Map viewer = opened("KVPersonalFeed").at(0).clone();
        EXPECT_EQ(viewer.array("list").size(), 56);
        EXPECT_EQ(viewer.remove("list").remove("nextPageParams"),
                  (Map{{"page", 0}, {"remain", 0}, {"userId", "u2"}, {"relation", "friend"}, {"feedId", "u2-p56"}}));
        back();
        scroll(-9000);
        EXPECT_FALSE(shows(BACK));
        pullDown(300);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(Profile, OpensEveryMonthOnALineOfItsOwn) {
    const Map reply = posts(1, 2);
    // Arrays count from 1 here, so map(2) is p2; it moves to noon UTC on 15 April 2024 and so into
    // another month than p1. The put changes reply itself, although reply is const, because nested
    // maps are shared and not copied.
    reply.map("data").array("list").map(2).map("source").put("createAt", 1713182400);
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.reply(POSTS, reply);
        openUser("u2");
        EXPECT_TRUE(shows("4月"));
        EXPECT_EQ(boxOf("p2").x, boxOf("p1").x);
        // p2 begins a new row at the left edge, 35 below p1, where in the same month it would
        // stand beside it.
        EXPECT_NEAR(boxOf("p2").y, boxOf("p1").bottom() + 5 + 25 + 5, 0.01);
    }
}

TEST_F(Profile, ContinuesAMonthAcrossPagesAndKeepsItsCursorAfterAFailedRefresh) {
    server.hold(POSTS);
    server.reply(POSTS, posts(1, 40, "c1"));
    openUser("u2");
    release(POSTS);
    // The refresh fails, and must leave both the 40 posts and their cursor c1 in place; with the
    // cursor lost, the next scroll could not ask for the second page.
    server.drop(POSTS);
    post("REFRESH_USER", {{"remoteid", "u2"}});
    release(POSTS);

    scroll(2000);
    EXPECT_EQ(server.last(POSTS).text("nextPageParams"), "c1");
    server.reply(POSTS, posts(41, 2));
    release(POSTS);
    // Forty posts leave the last row unfinished, and the second page fills it instead of starting
    // a row or a month of its own.
    EXPECT_EQ(boxOf("p41").y, boxOf("p40").y);
    EXPECT_TRUE(shows("2024/05"));
}

TEST_F(Profile, AsksAgainForAPageOfPostsThatNeverCame) {
    server.reply(POSTS, posts(1, 40, "c1"));
    openUser("u2");
    server.drop(POSTS);
    scroll(2000);
    ASSERT_EQ(server.count(POSTS), 2);
    server.reply(POSTS, posts(41, 2));
    // Leaving the end and coming back is what triggers the retry: the count was exactly 2 after
    // the dropped request, and the third carries the same cursor.
    scroll(-2000);
    scroll(2000);
    ASSERT_EQ(server.count(POSTS), 3);
    EXPECT_EQ(server.last(POSTS).text("nextPageParams"), "c1");
    scrollTo("p42");
}

TEST_F(Profile, GoesOnShowingPostsAfterAProfileReloadThatNeverCame) {
    server.reply(POSTS, posts(1, 40, "c1"));
    openUser("u2");
    server.drop(PROFILE);
    post("SCHOOL_UPDATE_COMPLETE");
    server.reply(POSTS, posts(41, 2));
    scroll(2000);
    // One request from opening and one from scrolling: the lost profile reload neither blocks
    // paging nor asks for posts.
    ASSERT_EQ(server.count(POSTS), 2);
    scrollTo("p42");
    EXPECT_TRUE(shows("苏念"));
}

TEST_F(Profile, ShowsThePostsThatCameBeforeAProfileReloadWentUnanswered) {
    server.reply(POSTS, posts(1, 0));
    openUser("u2");
    EXPECT_TRUE(shows(NO_POSTS));

    server.hold(PROFILE);
    server.reply(POSTS, posts(1, 3));
    post("REFRESH_USER", {{"remoteid", "u2"}});
    EXPECT_TRUE(shows(NO_POSTS)) << "the posts wait for the profile";
    // Releasing the held profile as dropped ends the wait, so the new posts appear beside the old
    // profile.
    server.drop(PROFILE);
    release(PROFILE);
    EXPECT_TRUE(shows("p3"));
    EXPECT_TRUE(shows("苏念"));
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
}

TEST_F(Profile, ThePostViewerHearsWhatTheServerSaidOfTheRest) {
    // A server that hands back the cursor it was sent is asked again only as the grid's end comes into view, and the
    // viewer is told that more remain, as the server said.
    server.reply(POSTS, posts(1, 20, "c1"));
    openUser("u2");
    wait(2);
    // Both pages hold p1 to p20, and the list below counts 40 because repeated ids are kept. If
    // each reply led straight to the next request, the repeated cursor would keep the page asking
    // without end.
    EXPECT_EQ(server.count(POSTS), 2);
    tap("p1");
    const Map viewer = opened("KVPersonalFeed").at(0);
    EXPECT_EQ(viewer.get("remain"), Value(1));
    EXPECT_EQ(viewer.text("nextPageParams"), "c1");
    EXPECT_EQ(viewer.array("list").size(), 40);
}

TEST_F(Profile, IgnoresRepliesThatARefreshHasSuperseded) {
    server.hold(PROFILE);
    server.hold(POSTS);
    openUser("u9");
    // u3 is not the user on show, so this message must not cause a request, while the same one for
    // u9 does.
    post("PROFILE_DELETE_FRIEND", {{"remoteId", "u3"}});
    EXPECT_EQ(server.count(PROFILE), 1);
    post("PROFILE_DELETE_FRIEND", {{"remoteId", "u9"}});
    // The second request of each kind is answered first, with the sample's stranger. The older two
    // then arrive claiming a friend with three posts, and taking them up would replace the button
    // and the empty text checked below.
    release(PROFILE, 2);
    release(POSTS, 2);

    server.reply(PROFILE, ok(Map{{"relation", "friend"}}));
    server.reply(POSTS, posts(1, 3));
    release(PROFILE);
    release(POSTS);
    EXPECT_TRUE(shows("添加朋友"));
    EXPECT_TRUE(shows(NO_POSTS));
}

TEST_F(Profile, BlursAFriendsPostsUntilTheWidgetIsInstalled) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        native().userStore().put("inWidgetExp", true);
        openUser("u6");
        wait(1);
        EXPECT_FALSE(shows(WIDGET_BUTTON));

        openUser("u2");
        wait(1);
        EXPECT_FALSE(shows("u2-p1.jpg"));
        EXPECT_EQ(tracked("profile_pageshow").back().text("is_see"), "0");
        // A tap among the blurred posts must not get through to the viewer.
        tapAt({100, 400});
        tap(WIDGET_BUTTON);
        EXPECT_THAT(opened("KVPersonalFeed"), IsEmpty());
        EXPECT_THAT(opened("InstallWidgetPage"), ElementsAre(Map{{"source", "profile_blur_guide"}}));

        // The widget is installed while the install page is on top, so the profile has to look
        // again on return. p30 lies beyond the first 20 posts, which shows that paging works too.
        native().set(Fact::WidgetInstalled);
        back();
        wait(1);
        EXPECT_FALSE(shows(WIDGET_BUTTON));
        scrollTo("u2-p30.jpg");
    }
}

TEST_F(Profile, LeavesTheRealPostsIntactBehindThePreview) {
    native().userStore().put("inWidgetExp", true);
    server.reply(POSTS, posts(1, 2));
    openUser("u2");
    // The reload brings no posts, so the two counted below are those of the first reply, and the
    // preview drawn meanwhile must not have touched them.
    server.drop(POSTS);
    native().set(Fact::WidgetInstalled);
    post("SCHOOL_UPDATE_COMPLETE");
    tap("p2");
    EXPECT_EQ(opened("KVPersonalFeed").at(0).array("list").size(), 2);
}

TEST_F(Profile, FollowsChangesToTheOwnPosts) {
    openUser("u1");
    const auto locks = countOf(pictures(), LOCK);
    // With several flags set, the first that holds decides: only oneself gives 1, the school 4,
    // all friends 3, listed ids 2, and none of them 0. The second case sets both school and all,
    // and gives 4.
    const std::pair<Map, int> choices[] = {
        {{{"isOnlyMeself", "1"}, {"isSelectSchool", "1"}}, 1},
        {{{"isSelectSchool", "1"}, {"isSelectAll", "1"}}, 4},
        {{{"isSelectAll", "1"}, {"selectIds", "u2"}}, 3},
        {{{"selectIds", "u2"}}, 2},
        {{{"isSelectAll", "0"}}, 0},
    };
    for (auto [choice, code] : choices) {
        post("VISIBLE_PERMISSIONS_COMPLETE", choice.put("feedId", "u1-p1"));
        // Each code but 4 puts a lock on the post, even 0, so the count is one above the start
        // except for the school.
        EXPECT_EQ(countOf(pictures(), LOCK), locks + (code == 4 ? 0 : 1));
        tap("u1-p1.jpg");
        EXPECT_EQ(opened("KVPersonalFeed").back().array("list").map(1).map("source").get("visible"), code);
        back();
    }

    post("DELETE_FEED", {{"id", "u1-p1"}});
    EXPECT_FALSE(shows("u1-p1.jpg"));
    native().setProfile(Map{{"userinfo", Map{{"userId", "u1"}, {"name", "满满"}}}});
    post("USER_INFORMATION_UPDATE_COMPLETE");
    EXPECT_TRUE(shows("满满"));

    openUser("u2");
    post("DELETE_FEED", {{"id", "u2-p1"}});
    // The page of another user ignores the message that removed a post from the own page.
    EXPECT_TRUE(shows("u2-p1.jpg"));
}

TEST_F(Profile, ShowsANewRemarkOnTheCardAndTheBar) {
    openUser("u2");
    choose("设置备注");
    EXPECT_EQ(opened("EditNamePage").at(0).map("extraInfo"),
              (Map{{"showType", "ChangeNoteName"}, {"remoteId", "u2"}, {"remark", ""}}));
    back();
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "念念"}});
    EXPECT_TRUE(shows("念念"));
    scroll(600);
    EXPECT_TRUE(shows("念念"));
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", ""}});
    EXPECT_TRUE(shows("苏念"));
    tap(BACK);
    EXPECT_TRUE(isClosed());
}

TEST_F(Profile, AcceptsARequestAndLaterEndsTheFriendship) {
    openUser("u7", {{"source", "window_invite"}});
    tap("同意申请");
    // pageSource repeats the source the page was opened with, while ending the friendship below
    // sends userProfile even so.
    const Map request{{"remoteid", "u7"}, {"type", "userProfile"}, {"pageSource", "window_invite"}};
    EXPECT_THAT(posted("accept_friend_request"), ElementsAre(envelope(13, request)));
    EXPECT_THAT(posted("REFRESH_USER"), ElementsAre(envelope(9, Map{{"remoteid", "u7"}})));
    EXPECT_TRUE(shows("u7-p1.jpg"));
    tap("发消息");
    EXPECT_THAT(opened("SingleChatPage"), ElementsAre(Map{{"remoteId", "u7"}, {"source", "profile"}}));
    back();

    choose("解除朋友关系");
    tap("确认");
    EXPECT_EQ(server.last("/ext/kovira/relation/broken"), (Map{{"remoteid", "u7"}, {"pageSource", "userProfile"}}));
    EXPECT_THAT(posted("PROFILE_DELETE_FRIEND"), ElementsAre(envelope(9, Map{{"remoteId", "u7"}})));
    EXPECT_TRUE(shows("添加朋友"));
    EXPECT_TRUE(shows(NO_POSTS));
}

TEST_F(Profile, SendsARequestAtOnceOrThroughTheComposer) {
    server.reply(ADD, refusal(600001, "满了"));
    openUser("u9", {{"source", "window_parse_code"}});
    tap("添加朋友");
    server.restore(ADD);
    openUser("u9");
    tap("添加朋友");
    EXPECT_THAT(toasts(), ElementsAre("满了", "已发送朋友申请"));
    EXPECT_THAT(posted("send_request_success"), ElementsAre(envelope(13, server.last(ADD))));
    // The invite type follows from the source: window_parse_code gives single_code, no source
    // gives school, and friend_page_recommend_list below gives contactRec. The refused request is
    // tracked as well, which is why it comes first.
    EXPECT_EQ(tracked("send_invite").at(0).text("invite_type"), "single_code");
    EXPECT_EQ(tracked("send_invite").at(1).text("invite_type"), "school");

    native().userStore().put("invite_reason_on", 1);
    openUser("u9", {{"source", "friend_page_recommend_list"}});
    tap("添加朋友");
    const Map request = parseMap(opened("send_friend_request").at(0).text("extraInitMapStr")).value();
    EXPECT_EQ(parseMap(request.text("logMapStr")),
              (Map{{"remote_id", "u9"}, {"invite_type", "contactRec"}, {"source", "profile"}}));
    // Still 2: with the reason switched on, the composer opens and the page itself sends nothing.
    EXPECT_EQ(server.count(ADD), 2);
}

TEST_F(Profile, OffersTheActionsThatFitTheRelation) {
    startOn(Platform::Android);
    openUser("u7");
    tap(MORE);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"操作", "忽略", "举报", "取消"}));
    EXPECT_FALSE(shows("拉黑"));
    tap("忽略");
    EXPECT_THAT(posted("refuse_friend_request"), SizeIs(1));

    // A report tells what became of it, once, whether it was refused, taken or never answered.
    constexpr const char* REPORT = "/ext/kovira/relation/report";
    server.drop(REPORT);
    choose("举报");
    server.reply(REPORT, refusal(3, "稍后再试"));
    choose("举报");
    server.reply(REPORT, ok(Map(), "收到"));
    choose("举报");
    // The switch takes effect when the menu is next opened, without reloading the page.
    native().options().configGroups[79].put("block_user_switch", "1");
    tap(MORE);
    EXPECT_FALSE(shows("忽略"));
    tap("拉黑");
    tap("确认");
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "稍后再试", "收到", "已拉黑"));
    EXPECT_EQ(native().userStore().get("blocked_user_u7"), true);
}

TEST_F(Profile, NudgesAFriendUntilItSucceeds) {
    openUser("u2");
    server.drop(NUDGE);
    tap("催TA更新");
    server.reply(NUDGE, ok());
    tap("催TA更新");
    // A new remark changes the card, which must not make the spent button work again; tryTap is
    // used as the button may refuse the tap.
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "念念"}});
    tryTap("已催更");
    EXPECT_EQ(server.count(NUDGE), 2);
    EXPECT_EQ(server.last(NUDGE), (Map{{"friendIds", "u2"}, {"pageSource", "profile"}}));
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
}

TEST_F(Profile, ShowsTheSchoolTipOnceUnderTheSchool) {
    const char* tip = "帮你填写了学校";
    openUser("u1");
    wait(0.5);
    EXPECT_GT(boxOf(tip).y, boxOf("青禾中学").bottom());
    wait(3);
    EXPECT_FALSE(shows(tip));
    post("SCHOOL_UPDATE_COMPLETE");
    wait(0.5);
    EXPECT_FALSE(shows(tip));

    // Setting this preference back makes the tip due again, and this time a scroll of 5 is enough
    // to hide it before its time runs out.
    native().preferences().put("showSchoolTop", "0");
    post("SCHOOL_UPDATE_COMPLETE");
    wait(0.5);
    EXPECT_TRUE(shows(tip));
    scroll(5);
    EXPECT_FALSE(shows(tip));
}

TEST_F(Profile, AsksForAMissingSchoolAndReportsThatOnce) {
    server.reply(PROFILE,
                 ok(Map{{"relation", "self"}, {"userinfo", Map{{"userId", "u1"}, {"avatar", "https://x/face"}}}}));
    openUser("u1");
    post("SCHOOL_UPDATE_COMPLETE");
    EXPECT_THAT(tracked("school_guide_show"), ElementsAre(Map{{"source", "my_profile"}}));
    tap("face");
    EXPECT_THAT(opened("KVImagePreviewPage"), ElementsAre(Map{{"img", "https://x/face"}}));
    back();
    tap("ic_fill_schollo_profile.png");
    EXPECT_THAT(opened("KVSchoolSearchPage"), ElementsAre(Map{{"source", "my_profile"}}));
}

TEST_F(Profile, HandsItsExtraInfoToTheSettingsOnce) {
    // The text is parsed on the way and handed over as a map, and the second visit to the settings
    // goes without it.
    openUser("", {{"extraInfo", R"({"widgetShowGuide":1})"}});
    tap(SETTINGS);
    back();
    tap(SETTINGS);
    EXPECT_THAT(
        opened("KVPersonalSettingCenter"),
        ElementsAre(Map{{"source", "zyl"}, {"extraInfo", Map{{"widgetShowGuide", 1}}}}, Map{{"source", "zyl"}}));
}

TEST_F(Profile, MarksTheSettingsWhenAskedToOrOverALargeCache) {
    const auto showsDot = [this] { return countFilled(window().surface(), {252, 96, 96}) == 1; };
    // Exactly 200,000,000 is not yet large, so the first dot is due to showSettingRed alone, and
    // after a visit to the settings a reload does not bring it back. One more makes the cache
    // large, and the dot returns until HAS_SEE_CACHE_FUNCTION is set.
    native().options().cacheSize = [] { return 200'000'000; };
    openUser("", {{"showSettingRed", "1"}});
    EXPECT_TRUE(showsDot());
    tap(SETTINGS);
    back();
    post("SCHOOL_UPDATE_COMPLETE");
    EXPECT_FALSE(showsDot());

    native().options().cacheSize = [] { return 200'000'001; };
    post("SCHOOL_UPDATE_COMPLETE");
    EXPECT_TRUE(showsDot());
    native().deviceStore().put("HAS_SEE_CACHE_FUNCTION", true);
    post("SCHOOL_UPDATE_COMPLETE");
    EXPECT_FALSE(showsDot());
}

TEST_F(Profile, KeepsLongTextsInsideTheCard) {
    const std::string school = "华东师范大学第二附属中学国际部浦东新区前滩校区";
    const std::string tag = "你们的共同朋友有苏念、江晚、林小满和另外二十位同学";
    startOn(Platform::IOS, {320, 568});
    server.reply(PROFILE, ok(Map{{"relation", "self"},
                                 {"userinfo", Map{{"school", Map{{"name", school}}}}},
                                 {"canUpdateSchool", 1},
                                 {"relationTags", Array{Map{{"text", tag}}}}}));
    openUser("u1");
    // An edge of 305 on a screen 320 wide leaves a margin of 15, which neither a long school name
    // nor a long tag may use up.
    EXPECT_LE(boxOf("ic_edit_school.png").right(), 305);
    EXPECT_LE(boxOf(tag).right(), 305);
}

constexpr const char* SEARCH = "/ext/kovira/feed/search";
constexpr const char* PICKED = "ImagesListDidSelectedAction";

using PostPicker = PageTest;

TEST_F(PostPicker, GoesOnFromItsOpenersRecords) {
    startOn(Platform::Android);
    // The opener's one record is shown by its small picture, but the large address is what goes
    // back. The search starts at page "1" with the opener's count of 12, against "0" and "30" when
    // nothing is passed.
    const Array models{Map{{"img", "https://x/large"}, {"imgSmall", "https://x/small"}}};
    open("KVCameraImageListPage/index",
         {.extraInitMap = {{"config", Map{{"notificationId", "n1"}, {"models", models}, {"count", 12}}}}});
    EXPECT_THAT(server.requests(SEARCH),
                ElementsAre(Map{{"page", "1"}, {"count", 12}, {"decorator", "1"}, {"nextPageParams", ""}}));
    tap("small");
    EXPECT_THAT(posted(PICKED), ElementsAre(envelope(15, Map{{"url", "https://x/large"}, {"notificationId", "n1"}})));
    EXPECT_TRUE(isClosed());
}

TEST_F(PostPicker, HandsBackOneSavedFileHoweverOftenItIsTapped) {
    const char* save = "KVDownloadImage.downloadImage";
    open("KVCameraImageListPage/index");
    scrollTo("u1-p50.jpg");
    EXPECT_EQ(server.last(SEARCH), (Map{{"page", "0"}, {"count", "30"}, {"decorator", "1"}, {"nextPageParams", "30"}}));

    native().behave(save, Outcome::Fail);
    tap("u1-p50.jpg");
    EXPECT_FALSE(isClosed());

    native().behave(save, Outcome::Succeed);
    // The delay keeps the first save running while the second tap lands, and the wait outlasts it,
    // so a second message would have shown up.
    native().delay(save, 1);
    tap("u1-p50.jpg");
    tap("u1-p49.jpg");
    wait(2);
    EXPECT_THAT(posted(PICKED), SizeIs(1));
    EXPECT_TRUE(isClosed());
}

}  // namespace
}  // namespace kovira
