/*
 * Tests the pop-ups around a friend request: answering one, sending one from a code, writing its
 * reason, and the news that two users are now friends. Replies are held, dropped or refused so
 * that they arrive late, never or as an error in relation to the taps. Posted events show what the
 * rest of the app is told, which must happen once even if several replies arrive. The fixtures'
 * openPopUp methods supply the data that an opener would pass.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* ACCEPT = "/ext/kovira/relation/accept";
constexpr const char* REFUSE = "/ext/kovira/relation/refuse";
constexpr const char* SEND_INVITE = "/ext/kovira/relation/sendInvite";
constexpr const char* ADD = "/ext/kovira/relation/acceptRecommend";
constexpr const char* HANDLED = "ALERT_HANDLE_FRIEND_REQUEST";

class AcceptPopUp : public PageTest {
protected:
    void openPopUp(const Map& more = {}) {
        const Map request{{"remoteid", "u7"}, {"source", "qr"}, {"userinfo", Map{{"avatar", "https://x/face.png"}}}};
        open("requestdialog/AcceptIndexNuv", {.extraInitMap = Map(request).putAll(more)});
    }
};

TEST_F(AcceptPopUp, ShowsAtMostThreeConnectionsAndReportsItself) {
    // The empty second tag shows nothing but still uses up one of the three places, so 四 is left
    // out although only two appear.
    const Array tags{Map{{"text", "一"}}, Map(), Map{{"text", "三"}}, Map{{"text", "四"}}};
    openPopUp({{"relationTags", tags}, {"notifyId", "n1"}, {"logMap", Map{{"k", 1}}}});

    EXPECT_THAT(texts(), ElementsAre("朋友申请请求", "一", "三", "接受", "不接受"));
    EXPECT_FALSE(shows("ic_reason_arrow_6.png"));
    EXPECT_EQ(server.last("/ext/kovira/notify/look"), (Map{{"notifyId", "n1"}}));
    EXPECT_THAT(tracked("receive_invite_pageshow"), ElementsAre(Map{{"k", 1}}));
}

TEST_F(AcceptPopUp, OnASmallScreenALongReasonStaysClearOfTheConnectionsAndButtons) {
    const std::string reason =
        "我是隔壁班的江晚呀，上次在图书馆见过你，一起打过球，还一起参加了数学竞赛，加个好友吧，以后常联系";
    const Array tags{Map{{"text", "你们有3个共同朋友"}}, Map{{"text", "和你同校"}}, Map{{"text", "来自你的通讯录"}}};
    for (const Platform platform : PLATFORMS) {
        SCOPED_TRACE(platform == Platform::IOS ? "iOS" : "Android");
        startOn(platform, {320, 568});
        openPopUp({{"inviteReason", reason}, {"showSchool", "青禾中学"}, {"relationTags", tags}});

        // The comparisons go down the pop-up: school, reason, connections, buttons, screen edge.
        // Each part must end before the next begins, however many lines the reason takes.
        EXPECT_LE(boxOf("青禾中学").bottom(), boxOf(reason).y);
        EXPECT_LE(boxOf(reason).bottom(), boxOf("你们有3个共同朋友").y);
        EXPECT_LE(boxOf("来自你的通讯录").bottom(), boxOf("接受").y);
        EXPECT_LE(boxOf("不接受").bottom(), 568);
    }
}

TEST_F(AcceptPopUp, TellsTheHostOnceHoweverManyRepliesArrive) {
    openPopUp();
    // Holding both replies allows the second tap before the first answer.
    server.hold(ACCEPT);
    server.hold(REFUSE);
    tap("接受");
    tap("不接受");
    // Accepting sends the source it was opened with, "qr", as the type. Refusing sends
    // "inviteCode" and an empty pageSource.
    EXPECT_EQ(server.last(ACCEPT), (Map{{"remoteid", "u7"}, {"type", "qr"}, {"pageSource", "window"}}));
    EXPECT_EQ(server.last(REFUSE), (Map{{"remoteid", "u7"}, {"type", "inviteCode"}, {"pageSource", ""}}));
    release(ACCEPT);
    release(REFUSE);

    EXPECT_TRUE(isClosed());
    // The accept reply was released first and decides; the refusal that succeeds after it adds no
    // event.
    EXPECT_THAT(posted(HANDLED), ElementsAre(envelope(15, Map{{"type", "accept"}})));
    EXPECT_THAT(posted("REFRESH_FRIEND_LIST"), ElementsAre(envelope(9, Map())));
}

TEST_F(AcceptPopUp, StaysWithoutAResponseAndClosesUnannouncedAfterARefusal) {
    openPopUp();
    // Without any reply the pop-up stays and both buttons keep working, which the later tap on 接受
    // needs.
    server.drop(ACCEPT);
    server.drop(REFUSE);
    tap("接受");
    tap("不接受");
    // A full list puts the dialog in front, and the pop-up closes only with the dialog's button.
    // Any other refusal, as below, closes it directly.
    server.reply(ACCEPT, refusal(600001, "满了"));
    tap("接受");
    EXPECT_FALSE(isClosed());
    tap("我知道了");
    EXPECT_TRUE(isClosed());

    openPopUp();
    server.reply(ACCEPT, refusal(2, "已过期"));
    tap("接受");
    EXPECT_TRUE(isClosed());
    // Two dropped replies leave one network toast, and 满了 is missing because the dialog took its
    // place.
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "已过期"));
    EXPECT_THAT(posted(HANDLED), IsEmpty());
}

TEST_F(AcceptPopUp, FollowsWhatWasDecidedOnTheProfile) {
    openPopUp();
    tap("face.png");
    EXPECT_THAT(opened("PersonalProfile"),
                ElementsAre(Map{{"remoteId", "u7"}, {"source", "window_invite"}, {"bgIsClearAndCloseScale", 1}}));
    // This decision is for u7, the user of the pop-up, and the next one for u8, which must not
    // change it. Neither closes the pop-up while the profile still lies over it.
    post("refuse_friend_request", {{"remoteid", "u7"}});
    post("accept_friend_request", {{"remoteid", "u8"}});
    EXPECT_FALSE(isClosed());

    // Only the return from the profile closes the pop-up and announces the decision noted before.
    back();
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(posted(HANDLED), ElementsAre(envelope(15, Map{{"type", "refuse"}})));
}

TEST_F(AcceptPopUp, ClosesAtOnceWhenTheProfileWasLeftBeforeItsReply) {
    openPopUp();
    tap("face.png");
    back();
    // The profile is gone already, so no further return can be waited for and the event itself has
    // to close the pop-up.
    post("accept_friend_request", {{"remoteid", "u7"}});

    EXPECT_TRUE(isClosed());
    EXPECT_THAT(posted(HANDLED), ElementsAre(envelope(15, Map{{"type", "accept"}})));
}

class AddFriendPopUp : public PageTest {
protected:
    void openPopUp(const std::string& from, const std::string& code = "K1") {
        open("requestdialog/SendIndexNuv",
             {.extraInitMap = {{"parseCodeResult", Map{{"inviter", "u5"}}}, {"shareCode", code}, {"from", from}}});
    }
};

TEST_F(AddFriendPopUp, TellsTheSignUpStepOnceAndOnlyWhenOpenedFromIt) {
    openPopUp("other");
    tap("申请");
    EXPECT_EQ(server.last(SEND_INVITE), (Map{{"text", "K1"}, {"pageSource", "window"}}));
    EXPECT_TRUE(isClosed());

    openPopUp("regGuide");
    // Both taps come before any reply. The two replies then post a single SEND_INVITE_SUCCESS, and
    // the pop-up opened from "other" posted none.
    server.hold(SEND_INVITE);
    tap("申请");
    tap("申请");
    release(SEND_INVITE);
    release(SEND_INVITE);
    EXPECT_EQ(server.last(SEND_INVITE).text("pageSource"), "reg_invitefirend_guide");
    EXPECT_THAT(posted("SEND_INVITE_SUCCESS"), ElementsAre(envelope(1)));
    EXPECT_EQ(tracked("send_invite_pageshow").at(1), (Map{{"remote_id", "u5"}, {"is_reg_page", "1"}}));
    EXPECT_THAT(tracked("send_invite"), SizeIs(2));
}

TEST_F(AddFriendPopUp, StaysWithoutACodeOrAResponseAndGivesWayToTheFullDialog) {
    openPopUp("other", "");
    // Without a code nothing is sent, and a tap on 添加朋友 does not close the pop-up either. A tap
    // near the left edge does.
    tap("申请");
    tap("添加朋友");
    EXPECT_EQ(server.count(SEND_INVITE), 0);
    EXPECT_FALSE(isClosed());
    tapAt({10, 100});
    EXPECT_TRUE(isClosed());

    openPopUp("other");
    server.drop(SEND_INVITE);
    tap("申请");
    server.reply(SEND_INVITE, refusal(600001, "满了"));
    tap("申请");
    // The list holds the dialog's texts alone, so the pop-up no longer shows beneath it.
    EXPECT_THAT(texts(), ElementsAre("你的朋友数已到上限", "我知道了", "我要更多朋友位置"));
    tap("我要更多朋友位置");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(toasts(), ElementsAre("已反馈至开发团队，我们会尽快调整"));
    EXPECT_THAT(tracked("send_invite"), IsEmpty());
}

using Composer = PageTest;

TEST_F(Composer, SendsOneRequestAtATimeAndCanTryAgain) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        // A stored text that is empty gives the default too.
        if (platform == Platform::Android) native().options().userValues.put("invite_reason_default", "");
        const Map request{{"remoteid", "u9"}, {"theme", "recommend"}, {"lifecycleSource", "s"}};
        openRoute({"send_friend_request", {{"extraInitMapStr", toJson(request)}}});
        EXPECT_TRUE(shows("给ta捎句话更容易被通过哦～"));
        // With the reply held, the second return falls while the first request is still under way
        // and must not send another: the count stays 1. Once the drop is known, the composer can
        // send again.
        server.hold(ADD);
        server.drop(ADD);
        pressReturn();
        pressReturn();
        release(ADD);
        EXPECT_EQ(server.count(ADD), 1);

        server.restore(ADD);
        // One more than fits: the 31 letters are cut to 30, whereas the name editor keeps a text
        // that is too long and refuses to save it.
        type(std::string(31, 'a'));
        pressReturn();
        release(ADD);
        EXPECT_EQ(server.last(ADD).text("reason"), std::string(30, 'a'));
        EXPECT_THAT(toasts(), ElementsAre("网络异常", "已发送朋友申请"));
        // The success event carries the whole request the composer was opened with, so a listener
        // can tell which row it belongs to.
        EXPECT_THAT(posted("send_request_success"), ElementsAre(envelope(13, request)));
        EXPECT_TRUE(isClosed());
        // Opening and closing are each announced once, with the lifecycleSource of the opener.
        for (const char* event : {"send_request_page_appear", "send_request_page_disappear"}) {
            EXPECT_THAT(posted(event), ElementsAre(envelope(9, Map{{"lifecycleSource", "s"}})));
        }
    }
}

using NowFriends = PageTest;

TEST_F(NowFriends, LeadsToTheWidgetGuideOnlyWithoutAWidget) {
    const Map input{{"userInfo", Map{{"name", "阿宁"}}}, {"notifyId", "n1"}, {"logMap", Map{{"k", 1}}}};
    open("FriendResult/indexNuv", {.extraInitMap = input});
    EXPECT_THAT(texts(), ElementsAre("阿宁已成为你的朋友", "设置屏幕小组件，接收阿宁的照片更新", "设置屏幕小组件"));
    EXPECT_EQ(server.last("/ext/kovira/notify/look"), (Map{{"notifyId", "n1"}}));
    tap("设置屏幕小组件");
    EXPECT_TRUE(isClosed());

    // With a widget there is nothing to set up, so the button reads 我知道了 and only closes.
    native().set(Fact::WidgetInstalled);
    open("FriendResult/indexNuv", {.extraInitMap = input});
    tap("我知道了");
    EXPECT_TRUE(isClosed());
    // One entry for two visits: it stems from the first, made without a widget.
    EXPECT_THAT(opened("InstallWidgetPage"), ElementsAre(Map{{"source", "friend_accept_window"}}));
    // The flag joins the opener's logMap, as the text "0" or "1".
    EXPECT_THAT(tracked("accepted_friend_pageshow"),
                ElementsAre(Map{{"k", 1}, {"widgetInstall", "0"}}, Map{{"k", 1}, {"widgetInstall", "1"}}));
}

}  // namespace
}  // namespace kovira
