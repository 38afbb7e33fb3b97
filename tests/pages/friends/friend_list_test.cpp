/*
 * Drives the friends page against scripted server replies and native answers, and checks what it
 * shows, requests, posts and tracks. The fixture's constructor scripts the three lists; tests
 * replace replies before opening the page, or while it is open to steer the next request. Rows are
 * tapped by their labels, and the request counts, in which the opening itself is the first, tell
 * which action reloads which list.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* FRIENDS = "/ext/kovira/relation/friends";
constexpr const char* REQUESTS = "/ext2/kovira/relation/inviteList";
constexpr const char* RECOMMENDATIONS = "/ext2/kovira/user/recommend/listV2";
constexpr const char* SHARE_CODE = "/ext/kovira/relation/shareCodeV2";
constexpr const char* ACCEPT = "/ext/kovira/relation/accept";
constexpr const char* ADD = "/ext/kovira/relation/acceptRecommend";
constexpr const char* IGNORE = "/ext/kovira/relation/refuseRecommend";

// Makes an entry for the request list or the recommendations. An entry with the theme "recommend"
// gets the 添加 button in either section, and logMap comes back in the friend_show event.
Map candidate(const std::string& theme, const std::string& id, const std::string& name) {
    return {{"theme", theme}, {"type", "t"}, {"userid", id}, {"title", name}, {"logMap", Map{{"id", id}}}};
}

// The route names the user but no source, so the page has to add its own when the row is tapped.
Map friendOf(const std::string& id, const std::string& name) {
    return {{"userid", id},
            {"userinfo", Map{{"name", name}, {"realName", name}}},
            {"avatarGoto", Route{"PersonalProfile", {{"remoteId", id}}}.toText()}};
}

Map listOf(const Array& entries, const Map& rest = {}) {
    return ok(Map{{"list", entries}}.putAll(rest));
}

/// One request, one friend and one recommendation, which all fit on the screen.
class FriendsPage : public PageTest {
protected:
    FriendsPage() { script(); }

    // Kept apart from the constructor so that a test can repeat it after startOn.
    void script() {
        server.reply(REQUESTS, listOf({candidate("invite", "u7", "小明")}));
        server.reply(FRIENDS, listOf({friendOf("u2", "阿宁")}));
        server.reply(RECOMMENDATIONS,
                     listOf({candidate("recommend", "u9", "小红").put("transmit", "x")}, {{"ignore", 1}}));
    }
};

TEST_F(FriendsPage, ShowsItsSectionsInOrderOnBothPlatforms) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        script();
        openRoute({"FriendList", {{"source", "zyl"}, {"logSource", "home"}}});

        EXPECT_THAT(texts(),
                    ElementsAre("朋友", "邀请朋友来Kovira", "微信", "微信群", "QQ", "复制口令", "更多", "新的朋友",
                                "小明", "同意", "拒绝", "我的朋友", "阿宁", "朋友推荐", "小红", "添加", "忽略"));
        EXPECT_EQ(server.last(FRIENDS), (Map{{"pageSource", "friend"}}));
        EXPECT_EQ(server.last(RECOMMENDATIONS), (Map{{"addressBookSwitch", 0}}));
        // The event takes its source from the route's logSource, "home", and not from "zyl".
        EXPECT_THAT(tracked("friend_profile"), ElementsAre(Map{{"source", "home"}}));

        leaveAndReturn();
        EXPECT_THAT(posted("KOVIRA_PARSE_CODE"), ElementsAre(envelope(1, Map{{"from", "friendList"}})));
        pullDown(400);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(FriendsPage, RecommendationsWaitForBothOtherReplies) {
    // The friends reply arrives while this one is held, so the friends show but the
    // recommendations do not yet.
    server.hold(REQUESTS);
    open("FriendList");
    EXPECT_TRUE(shows("阿宁"));
    EXPECT_FALSE(shows("朋友推荐"));

    // Replaced while the request is held, so release delivers the refusal. A refusal counts as an
    // answer too: the recommendations wait for the reply, not for its success.
    server.reply(REQUESTS, refusal(1, "稍后再试"));
    release(REQUESTS);
    EXPECT_TRUE(shows("小红"));
    EXPECT_FALSE(shows("新的朋友"));
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));
}

TEST_F(FriendsPage, TheCacheShowsUntilAFriendsReplySucceeds) {
    open("FriendList");
    back();
    // The first visit filled the cache, so this one shows the friend although no reply comes.
    server.drop(FRIENDS);
    open("FriendList");
    EXPECT_TRUE(shows("阿宁"));
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
    back();

    server.reply(FRIENDS, listOf({}));
    // Makes the cached list arrive after the fresh, empty one. It must then be ignored, or the old
    // friend would come back.
    native().delay("KVFriendListCache.read", 2);
    open("FriendList");
    wait(3);
    EXPECT_FALSE(shows("我的朋友"));
    EXPECT_TRUE(shows("邀请第一个朋友来Kovira"));
}

TEST_F(FriendsPage, AcceptingARequestReloadsBothListsAndRefusingOne) {
    open("FriendList");
    tap("同意");
    EXPECT_EQ(server.last(ACCEPT), (Map{{"remoteid", "u7"}, {"type", "t"}, {"pageSource", "friendpage_button"}}));
    // Opening asked for each list once. Accepting turns a request into a friend and so touches
    // both lists; refusing, below, leaves the friends at 2.
    EXPECT_EQ(server.count(REQUESTS), 2);
    EXPECT_EQ(server.count(FRIENDS), 2);

    tap("拒绝");
    EXPECT_EQ(server.last("/ext/kovira/relation/refuse").text("remoteid"), "u7");
    EXPECT_EQ(server.count(REQUESTS), 3);
    EXPECT_EQ(server.count(FRIENDS), 2);
}

TEST_F(FriendsPage, AFullListShowsTheDialogAndAnyOtherRefusalItsMessage) {
    open("FriendList");
    // Code 600001 opens the dialog and its message 满了 never becomes a toast. Code 7, further down,
    // takes the ordinary way and shows the server's text.
    server.reply(ACCEPT, refusal(600001, "满了"));
    tap("同意");
    EXPECT_TRUE(shows("你的朋友数已到上限"));
    tap("我要更多朋友位置");
    server.reply(ADD, refusal(7, "对方设置了隐私"));
    tap("添加");

    EXPECT_THAT(toasts(), ElementsAre("已反馈至开发团队，我们会尽快调整", "对方设置了隐私"));
    EXPECT_THAT(tracked("friend_full_dialog_show"), SizeIs(1));
    EXPECT_THAT(tracked("send_invite"), IsEmpty());
    // Neither refusal may pass for a success: no friends reload, no tracked invitation, and the
    // recommendation stays.
    EXPECT_EQ(server.count(FRIENDS), 1);
    EXPECT_TRUE(shows("小红"));
}

TEST_F(FriendsPage, AddingARecommendationRemovesItFromBothSections) {
    server.reply(REQUESTS, listOf({candidate("recommend", "u9", "小红")}));
    open("FriendList");
    // The same user stands in both sections, so the label is there twice and 2 picks the lower
    // one. That is the recommendation, the only entry with a transmit value.
    tap("添加", 2);

    EXPECT_EQ(server.last(ADD).text("transmit"), "x");
    EXPECT_FALSE(shows("小红"));
    EXPECT_THAT(posted("REMOVE_RECOMMEND_CELL"),
                ElementsAre(envelope(1, Map{{"userId", "u9"}, {"type", "t"}, {"theme", "recommend"}})));
    EXPECT_THAT(tracked("send_invite"),
                ElementsAre(Map{{"remote_id", "u9"}, {"invite_type", "contactRec"}, {"source", "friend_page"}}));
}

TEST_F(FriendsPage, AnIgnoredRecommendationLeavesOnlyOnceTheServerAgrees) {
    open("FriendList");
    // After the refusal the row must stay, as the second tap on the same label needs it.
    server.reply(IGNORE, refusal(1, "稍后再试"));
    tap("忽略");
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));

    server.reply(IGNORE, ok());
    tap("忽略");
    EXPECT_EQ(server.last(IGNORE),
              (Map{{"remoteid", "u9"}, {"type", "t"}, {"pageSource", "friendpage_button"}, {"transmit", "x"}}));
    EXPECT_FALSE(shows("朋友推荐"));
    // Two taps but one event: the refused attempt announces nothing.
    EXPECT_THAT(posted("REMOVE_RECOMMEND_CELL"), SizeIs(1));
}

TEST_F(FriendsPage, WithReasonsOnTheRowStaysUntilTheComposerHasSent) {
    // With this stored value the tap opens the composer instead of sending, so the request count
    // is still 0 after it.
    native().userStore().put("invite_reason_on", 1);
    open("FriendList");
    tap("添加");
    EXPECT_EQ(server.count(ADD), 0);

    type("我是同桌");
    pressReturn();
    EXPECT_EQ(server.last(ADD), (Map{{"reason", "我是同桌"},
                                     {"remoteid", "u9"},
                                     {"type", "t"},
                                     {"pageSource", "friendpage_button"},
                                     {"groupId", ""},
                                     {"transmit", "x"}}));
    // The composer has closed itself and the friends page is on top again, now without the row.
    EXPECT_EQ(topWindow(), "friendlist/indexNuv");
    EXPECT_FALSE(shows("小红"));
    EXPECT_EQ(tracked("send_invite").at(0).text("remote_id"), "u9");
}

TEST_F(FriendsPage, TheAddressBookRowAsksAgainOrIsDismissed) {
    server.reply(RECOMMENDATIONS, listOf({}, {{"list_empty_tips", "没有找到"}}));
    // The upload fails, and the recommendations are asked for again all the same.
    native().behave("KVContactHelper.uploadContact", Outcome::Fail);
    open("FriendList");
    tap("查看");
    EXPECT_EQ(server.count(RECOMMENDATIONS), 2);
    EXPECT_THAT(toasts(), ElementsAre("没有找到"));
    EXPECT_THAT(tracked("find_more_friend_buttonclick"), ElementsAre(Map{{"source", "friend_page"}}));

    tap("忽略");
    // This row stands for no user, so a fixed word takes the place of the id.
    EXPECT_EQ(server.last(IGNORE).text("remoteid"), "contactIndex");
    EXPECT_FALSE(shows("朋友推荐"));
}

TEST_F(FriendsPage, AnAllowedAddressBookIsUploadedUnaskedAndNeedsNoRow) {
    native().set(Fact::ContactsAllowed);
    // The same empty answer as in the test above, but here nobody tapped for it, so its text must
    // not appear as a toast.
    server.reply(RECOMMENDATIONS, listOf({}, {{"list_empty_tips", "没有找到"}}));
    open("FriendList");

    EXPECT_EQ(server.last(RECOMMENDATIONS), (Map{{"addressBookSwitch", 1}}));
    EXPECT_THAT(called("KVContactHelper.uploadContact"), ElementsAre(Array{false}));
    EXPECT_FALSE(shows("朋友推荐"));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(FriendsPage, EachRowIsReportedOncePerPageLife) {
    // One free slot adds a row of its own, reported by the theme add_friend because it has no id.
    server.reply(FRIENDS, listOf({}, {{"friendCanAdd", 1}}));
    open("FriendList");
    // Each event makes the page load its requests again, four times with the opening. The rows are
    // shown anew each time but must not be reported anew.
    for (const char* event : {"accept_friend_request", "refuse_friend_request", "REFRESH_FRIEND_LIST"}) {
        post(event);
    }

    EXPECT_EQ(server.count(REQUESTS), 4);
    EXPECT_THAT(server.requests("/ext2/kovira/relation/recommendShow"),
                ElementsAre(Map{{"type", "t"}, {"transmit", "x"}, {"remoteId", "u9"}}));
    EXPECT_THAT(tracked("friend_show"),
                testing::UnorderedElementsAre(Map{{"id", "u7"}, {"source", "friend_page"}},
                                              Map{{"theme", "add_friend"}, {"source", "friend_page"}},
                                              Map{{"id", "u9"}, {"source", "friend_page"}}));
}

TEST_F(FriendsPage, AFreeSlotLeadsToTheInviteSheetUnlessSwitchedOff) {
    server.reply(FRIENDS, listOf({}, {{"friendCanAdd", 3}}));
    open("FriendList");
    tap("待添加");
    EXPECT_EQ(opened("InviteAlertViewController").at(0).text("logSource"), "friend_page_bottom");
    EXPECT_THAT(tracked("add_friend_clk"), SizeIs(1));
    back();

    // Set while the page is open; it takes effect with the event posted next. The value is the
    // text "0", not a number.
    native().options().configGroups[29] = {{"add_friend_cell_switch", "0"}};
    post("PROFILE_DELETE_FRIEND");
    EXPECT_FALSE(shows("待添加"));
}

TEST_F(FriendsPage, AFriendCanBeVisitedReportedAndRemoved) {
    open("FriendList");
    tap("阿宁");
    EXPECT_THAT(opened("PersonalProfile"), ElementsAre(Map{{"remoteId", "u2"}, {"source", "friend_page_friend_list"}}));
    back();

    // Cancelling comes first for both actions, so exactly one report and one removal below prove
    // that it sends nothing.
    for (const char* answer : {"取消", "确定"}) {
        for (const char* action : {"举报朋友", "解除朋友关系"}) {
            tap("ic_friend_setting.png");
            tap(action);
            tap(answer);
        }
    }
    EXPECT_THAT(server.requests("/ext/kovira/relation/report"), ElementsAre(Map{{"remoteid", "u2"}}));
    EXPECT_THAT(server.requests("/ext/kovira/relation/broken"), ElementsAre(Map{{"remoteid", "u2"}}));
    EXPECT_THAT(toasts(), ElementsAre("已举报"));
    EXPECT_THAT(posted("PROFILE_DELETE_FRIEND"), ElementsAre(envelope(9, Map{{"remoteId", "u2"}})));
    // One request from opening and one reload, however many dialogs were answered.
    EXPECT_EQ(server.count(FRIENDS), 2);
}

TEST_F(FriendsPage, ARemarkRenamesTheRowAndTheCacheWithoutARequest) {
    open("FriendList");
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "同桌"}});
    EXPECT_TRUE(shows("同桌"));
    // Arrays count from 1, so this is the first friend. The cache must change too, or the next
    // visit would show the old name until its reply came.
    EXPECT_EQ(native().friendListCache().array("list").map(1).map("userinfo").text("name"), "同桌");

    tap("ic_friend_setting.png");
    EXPECT_TRUE(shows("昵称：阿宁"));
    tap("设置备注");
    EXPECT_EQ(opened("EditNamePage").at(0).map("extraInfo"),
              (Map{{"showType", "ChangeNoteName"}, {"remoteId", "u2"}, {"remark", "同桌"}}));
    back();

    // An empty remark removes the old one and the nickname returns, rather than a row without a
    // name.
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", ""}});
    EXPECT_TRUE(shows("阿宁"));
    EXPECT_EQ(server.count(FRIENDS), 1);
}

TEST_F(FriendsPage, TheStripSharesOnceItHoldsACode) {
    // A successful reply without a code is not enough to share; the strip has to ask again on the
    // next tap.
    server.reply(SHARE_CODE, ok());
    open("FriendList");
    tap("复制口令");
    EXPECT_THAT(called("KVShareUtil.shareCode"), IsEmpty());

    server.reply(SHARE_CODE, ok(Map{{"code", "K1"}}));
    tap("QQ");
    wait(3);
    tap("微信");
    // One request comes from opening and one from each of the first two taps. The tap on 微信 uses
    // the code that the one on QQ brought, so it neither asks nor shows the waiting text a third
    // time.
    EXPECT_EQ(server.count(SHARE_CODE), 3);
    EXPECT_THAT(toasts(), Contains("正在获取口令").Times(2));
    EXPECT_THAT(called("KVShareUtil.shareCode"),
                ElementsAre(Array{"friend_page_top", "qq", R"({"code":"K1"})", ""},
                            Array{"friend_page_top", "wechat", R"({"code":"K1"})", ""}));
}

TEST_F(FriendsPage, TheBannerCountsDownToItsEndText) {
    // A count that is not whole counts down from its whole part.
    const struct {
        // A Value, so that the server's number can be whole or not: 3725 is 3600 + 2 * 60 + 5,
        // shown as 01:02:05.
        Value secondsLeft;
        int whole;
        const char* shown;
        const char* aSecondLater;
    } cases[] = {{3725, 3725, "还剩01:02:05", "还剩01:02:04"}, {90.5, 90, "还剩00:01:30", "还剩00:01:29"}};
    for (const auto& [secondsLeft, whole, shown, aSecondLater] : cases) {
        SCOPED_TRACE(shown);
        startOn(Platform::IOS);
        const Map upgrade{{"status", 2}, {"subtitle", "还剩"}, {"secondsLeft", secondsLeft}, {"endText", "已结束"}};
        server.reply(FRIENDS, listOf({}, {{"friendsUpgrade", upgrade}}));
        open("FriendList");
        EXPECT_TRUE(shows(shown));
        wait(1);
        EXPECT_TRUE(shows(aSecondLater));
        // One second is gone already, so 90 needs 89 more to reach 00:00:00. The zero then stands
        // for a second before the end text replaces it.
        wait(whole - 1);
        EXPECT_TRUE(shows("还剩00:00:00"));
        wait(1);
        tap("已结束");
        EXPECT_EQ(opened("InviteAlertViewController").at(0).text("logSource"), "friend_update");
    }

    // Below zero it has ended, however little below.
    startOn(Platform::IOS);
    // Cutting the fraction off first would turn -0.5 into 0 and show 00:00:00 although the time is
    // over.
    const Map ended{{"status", 2}, {"subtitle", "还剩"}, {"secondsLeft", -0.5}, {"endText", "已结束"}};
    server.reply(FRIENDS, listOf({}, {{"friendsUpgrade", ended}}));
    open("FriendList");
    EXPECT_TRUE(shows("已结束"));
    EXPECT_FALSE(shows("还剩00:00:00"));
}

TEST_F(FriendsPage, UpgradingLeadsThroughBothSheetsToARunningBanner) {
    // Takes back the fixture's reply, so the server answers with its own friends list, which
    // offers the upgrade.
    server.restore(FRIENDS);
    open("FriendList");
    tap("去升级");
    EXPECT_THAT(tracked("kovira-click-relation.friend_page-banner.update"), ElementsAre(Map{{"friend_num", "5"}}));
    tap("去邀请");
    tap("复制口令");

    // The first argument names the place shared from: the upgrade's sheet here, not the strip,
    // which gives friend_page_top.
    EXPECT_EQ(called("KVShareUtil.shareCode").at(0).text(1), "friend_update");
    EXPECT_EQ(topWindow(), "friendlist/indexNuv");
    EXPECT_TRUE(shows("朋友位升级中"));
}

}  // namespace
}  // namespace kovira
