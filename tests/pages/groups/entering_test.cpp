/*
 * Drives the join page, the create page and the invite sheet from opening to closing and compares
 * what they leave behind: requests, toasts, posted events, opened pages and tracking records. A
 * test usually sets how a server path answers, opens a page, taps it by its visible text and then
 * reads the records. A scripted answer stays in force for later calls until it is replaced or
 * restored, so the order of reply, tap and restore is the scenario itself. Layout tests repeat the
 * same steps over platforms or screen sizes and compare boxes instead.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SAVE_SCHOOL = "/ext/kovira/user/updateV2";
constexpr const char* JOIN = "/ext2/kovira/group/join";
constexpr const char* CREATE = "/ext2/kovira/group/createImgroup";
constexpr const char* ADD = "/ext2/kovira/group/add";
constexpr const char* BEFRIEND = "/ext/kovira/relation/acceptRecommend";
constexpr const char* SCHOOL_EVENT = "SCHOOL_UPDATE_COMPLETE";

class JoinPage : public PageTest {
protected:
    // The given input is laid over the defaults, so a test names only what it changes. An empty
    // avatars list therefore replaces the three pictures instead of leaving them in place.
    void openInvitation(const Map& input) {
        const Array avatars{"https://x/a.png", "https://x/b.png", "https://x/c.png"};
        open("addgroup/indexNuv", {.extraInitMap = Map{{"btnText", "加入"}, {"avatars", avatars}}.putAll(input)});
    }
};

// The three taps walk one chain: save the school, then join. The first stops at the refused save,
// the second saves and stops at the refused join, and the third joins without saving again. The
// page has to remember the saved school between taps, or the last one would send a third save.
TEST_F(JoinPage, SavesTheSchoolOnceAndAnnouncesItWhenThePageGoes) {
    const auto logMap = [](const char* type) {
        return Map{{"school_id", "s1"}, {"type", type}, {"inviter_id", "u2"}, {"group_id", "g2"}, {"source", "school"}};
    };
    open("addgroup/indexNuv");
    EXPECT_EQ(server.last("/ext/kovira/home/popShow"), (Map{{"scene", "imGroup"}}));
    server.reply(SAVE_SCHOOL, refusal(400, "学校不存在"));
    tap("加入聊天室");
    EXPECT_EQ(server.count(JOIN), 0);

    server.restore(SAVE_SCHOOL);
    server.reply(JOIN, refusal(400, "人数已满"));
    tap("加入聊天室");
    EXPECT_EQ(server.last(SAVE_SCHOOL), (Map{{"imGroupId", "g2"}, {"school", "s1"}}));
    EXPECT_THAT(posted(SCHOOL_EVENT), IsEmpty());

    server.restore(JOIN);
    tap("加入聊天室");
    EXPECT_EQ(server.count(SAVE_SCHOOL), 2);
    EXPECT_EQ(server.last(JOIN), (Map{{"groupId", "g2"}, {"source", "school"}}));
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(toasts(), ElementsAre("学校不存在", "人数已满", "已加入聊天室"));
    EXPECT_THAT(opened("GroupChatPage"), ElementsAre(Map{{"groupId", "g2"}}));
    EXPECT_THAT(posted("GroupNotifyJoinGroupChat"), ElementsAre(envelope(15, Map{{"groupId", "g2"}})));
    EXPECT_THAT(posted(SCHOOL_EVENT),
                ElementsAre(envelope(13, Map{{"schoolName", "青禾中学"}, {"schoolId", "s1"}, {"source", "addGroup"}})));
    EXPECT_THAT(tracked("group_invite_windowshow"), ElementsAre(logMap("2")));
    // Type is 2 for both taps made while the school was still unsaved and 1 for the third, so it
    // has to be worked out at each tap and not once when the page opens.
    EXPECT_THAT(tracked("group_invite_click"), ElementsAre(logMap("2"), logMap("2"), logMap("1")));
}

TEST_F(JoinPage, JoinsAtOnceWhenTheUserHasASchoolOrTheRoomHasNone) {
    // A success that brings no message of its own is told as nothing at all.
    server.reply(JOIN, ok());
    for (const Map& input : {Map{{"mySchoolId", "s2"}, {"groupSchoolId", "s1"}}, Map()}) {
        openInvitation(input);
        tap("加入");
        EXPECT_TRUE(isClosed());
    }
    EXPECT_EQ(server.count(SAVE_SCHOOL), 0);
    EXPECT_THAT(posted(SCHOOL_EVENT), IsEmpty());
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(JoinPage, KeepsEveryLineOfLongTextsAndScrollsThemAboveTheBar) {
    std::string title;
    std::string desc;
    std::string explain;
    for (int n = 0; n < 12; ++n) {
        title += "放学后的聊天室";
        desc += "和同班同学一起聊聊今天发生的事情";
        explain += "加入后你的学校会显示在资料里";
    }
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            // The short texts come first because their boxes give the single line heights and the
            // bar position against which the long texts are measured.
            openInvitation({{"title", "标题"}, {"desc", "介绍"}, {"explain", "说明"}});
            const Insets safeArea = window().safeArea();
            // The bar spans the screen, 60 high, above the home indicator.
            const Rect bar = boxOf("加入");
            EXPECT_EQ(bar, (Rect{0, screen.height - safeArea.bottom - 60, screen.width, 60}));
            EXPECT_EQ(boxOf("说明").bottom(), bar.y - 16);
            const double titleLine = boxOf("标题").height;
            const double explainLine = boxOf("说明").height;

            openInvitation({{"title", title}, {"desc", desc}, {"explain", explain}});
            EXPECT_GE(boxOf(title).y, safeArea.top) << "the title ran under the status bar";
            // More than four and a half line heights means at least five lines, so a title cut to
            // fewer would fail. The explanation has to reach six in the same way.
            EXPECT_GT(boxOf(title).height, 4.5 * titleLine);
            EXPECT_EQ(boxOf("加入"), bar);
            scroll(5000);
            const Rect explanation = boxOf(explain);
            EXPECT_GT(explanation.height, 5.5 * explainLine);
            EXPECT_LE(explanation.bottom(), bar.y);
            if (shows(desc)) {
                EXPECT_LE(boxOf(desc).bottom(), explanation.y);
            }
            server.reply(JOIN, ok());
            tap("加入");
            EXPECT_TRUE(isClosed());
        }
    }
}

// With notifyPull the outer faces are centred at 145 and 245, so the row is centred on 195, the
// middle of the screen. With parsecode just the first face is left, with a badge 40 to the right
// of and 40 below its centre. A group type of 2 keeps the one face but has no badge.
TEST_F(JoinPage, ShowsARowOfFacesOrOneBigFaceAsTheSourceAsks) {
    openInvitation({{"source", "notifyPull"}});
    EXPECT_THAT(pictures(), ElementsAre("a.png", "b.png", "c.png"));
    EXPECT_EQ(boxOf("a.png").center().x, 145);
    EXPECT_EQ(boxOf("c.png").center().x, 245);

    openInvitation({{"source", "parsecode"}});
    EXPECT_THAT(pictures(), ElementsAre("a.png", "ic_join_school.png"));
    EXPECT_EQ(boxOf("ic_join_school.png").center(), (boxOf("a.png").center() + Point{40, 40}));
    openInvitation({{"groupType", 2}});
    EXPECT_THAT(pictures(), ElementsAre("a.png"));
    openInvitation({{"avatars", Array()}});
    EXPECT_THAT(pictures(), IsEmpty());
}

using CreateRoom = PageTest;

TEST_F(CreateRoom, CountsCharactersAndKeepsTheNameUntilTheRoomIsMade) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("creategroup/indexNuv");
        EXPECT_TRUE(shows("0/15"));
        tap("提交");
        EXPECT_EQ(server.count(CREATE), 0);
        wait(0.7);
        EXPECT_EQ(boxOf("提交").bottom(), shell().keyboardFrame().y - 15);

        // A space and fifteen characters make sixteen, one over the limit. The counter stays at
        // 15/15 and the last 五 is cut, while the leading space counts as a character and is sent
        // untrimmed.
        type(" 一二三四五六七八九十一二三四五");
        EXPECT_TRUE(shows("15/15"));
        // A dropped call leaves no toast here: the list below holds just the refusal and the
        // success. The name has to survive both failures, since it is not typed again before the
        // last submit.
        server.drop(CREATE);
        tap("提交");
        server.reply(CREATE, refusal(400, "换个名字吧"));
        tap("提交");
        tapAt({20, 400});
        EXPECT_FALSE(isKeyboardUp());

        server.restore(CREATE);
        tap("提交");
        EXPECT_EQ(server.last(CREATE), (Map{{"groupName", " 一二三四五六七八九十一二三四"}}));
        EXPECT_THAT(toasts(), ElementsAre("换个名字吧", "创建成功"));
        EXPECT_TRUE(isClosed());
        EXPECT_EQ(topWindow(), "GroupChatPage");
        EXPECT_THAT(tracked("create_group_pageshow"), ElementsAre(Map()));
    }
}

TEST_F(CreateRoom, JustClosesWhenTheServerGivesNoRoute) {
    server.reply(CREATE, ok());
    open("creategroup/indexNuv");
    tap("0/15");
    type("夜聊");
    tap("提交");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(opened("GroupChatPage"), IsEmpty());
}

class InviteSheet : public PageTest {
protected:
    static Map member(const std::string& id) { return {{"remoteid", id}, {"userinfo", Map{{"name", id}}}}; }

    void openSheet(const Array& members, const Map& more = {}) {
        const Map input{{"data", Map{{"groupId", "g3"}, {"userList", members}}}};
        open("groupinvitedialog/indexNuv", {.extraInitMap = Map(input).putAll(more)});
    }
};

// The other members start out chosen, so the tap on u8 takes it out. u2 is already a friend, and
// neither its isSelect flag nor the tap makes it chosen. That leaves two ticks and the list
// "u7,u9,", with a comma after each id.
TEST_F(InviteSheet, JoinsAndThenAsksTheChosenMembersToBeFriends) {
    startOn(Platform::Android);
    const Map oldFriend = member("u2").put("isfriends", true).put("isSelect", true);
    openSheet({oldFriend, member("u7"), member("u8"), member("u9")}, {{"from", "reg_invitefirend_guide"}});
    tap("u2");
    tap("u8");
    EXPECT_THAT(pictures(), Contains("ic_group_invite_select.png").Times(2));
    tap("一键添加群友");

    EXPECT_EQ(server.last(ADD), (Map{{"groupId", "g3"}}));
    EXPECT_EQ(toJson(server.last(BEFRIEND)),
              R"({"remoteid":"u7,u9,","type":"groupRecommend","pageSource":"reg_invitefirend_guide","groupId":"g3"})");
    EXPECT_THAT(posted("SEND_INVITE_SUCCESS"), ElementsAre(envelope(9, Map())));
    EXPECT_THAT(posted("REFRESH_FRIEND_LIST"), ElementsAre(envelope(9, Map())));
    EXPECT_THAT(posted("CLOSE_DIALOG_FRAGMENT"), SizeIs(1));
    EXPECT_THAT(tracked("group_invite_pageshow"), ElementsAre(Map{{"is_reg_page", "1"}}));
    EXPECT_TRUE(isClosed());
}

TEST_F(InviteSheet, StandsOnTheBottomAndAboveTheHomeIndicatorOnly) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("groupinvitedialog/indexNuv",
             {.extraInitMap = {{"data", Map{{"groupId", "g3"}, {"inviterInfo", Map{{"name", "阿青"}}}}}}});
        // The sheet is 510 high. On Android its top is at 844 - 510 = 334, which puts the title at
        // 358 and the end of the button at 814; on iOS both are 20 higher.
        const double lift = platform == Platform::IOS ? 20 : 0;
        EXPECT_EQ(boxOf("阿青 邀请群友一起互贴").y, 844 - lift - 510 + 24);
        EXPECT_EQ(boxOf("接受邀请").bottom(), 844 - lift - 510 + 480);
    }
}

TEST_F(InviteSheet, ASuccessWithoutAMessageShowsNone) {
    server.reply(ADD, ok());
    server.reply(BEFRIEND, ok());
    openSheet({member("u7")});
    tap("一键添加群友");
    EXPECT_EQ(server.count(BEFRIEND), 1);
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(toasts(), IsEmpty());
}

// A refused join stops before the friend request. Once the join passes, code 600004 opens a dialog
// with a button while 600001 is told in a toast, and the sheet stays open after both. With u7
// taken out the button reads 接受邀请 and no friend request follows. The success event is posted just
// once, because a refused friend request holds it back.
TEST_F(InviteSheet, StaysAfterARefusalAndOnlyJoinsWhenNobodyIsChosen) {
    openSheet({member("u7")});
    server.reply(ADD, refusal(400, "邀请已过期"));
    tap("一键添加群友");
    EXPECT_EQ(server.count(BEFRIEND), 0);

    server.restore(ADD);
    server.reply(BEFRIEND, refusal(600004, "申请太频繁"));
    tap("一键添加群友");
    EXPECT_THAT(texts(), Contains("申请太频繁"));
    tap("好的");
    server.reply(BEFRIEND, refusal(600001, "朋友已满"));
    tap("一键添加群友");
    EXPECT_EQ(server.last(BEFRIEND).text("pageSource"), "window");
    EXPECT_THAT(toasts(), ElementsAre("邀请已过期", "朋友已满"));

    tap("u7");
    tap("接受邀请");
    EXPECT_EQ(server.count(BEFRIEND), 2);
    EXPECT_THAT(posted("SEND_INVITE_SUCCESS"), SizeIs(1));
    EXPECT_THAT(posted("REFRESH_FRIEND_LIST"), IsEmpty());
    EXPECT_TRUE(isClosed());
}

TEST_F(InviteSheet, TheSampleServerTakesTheRequestsOnlyOnce) {
    // The first round is accepted and closes the sheet; the second is refused and leaves it open
    // with a dialog, although the sheet was opened anew.
    for (const bool isTaken : {true, false}) {
        open("groupinvitedialog/indexNuv");
        tap("一键添加群友");
        EXPECT_EQ(isClosed(), isTaken);
    }
    EXPECT_TRUE(shows("好的"));
}

TEST_F(InviteSheet, TheNamesStayInTheirRowsOnAWideScreen) {
    startOn(Platform::Android, {800, 700});
    openSheet({member("m1"), member("m2"), member("m3"), member("m4")});
    EXPECT_TRUE(shows("m4"));
    EXPECT_LT(boxOf("m4").bottom(), boxOf("一键添加群友").y);
}

TEST_F(InviteSheet, CentresASingleRowOnBothPlatforms) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openSheet({member("m1"), member("m2"), member("m3"), member("m4")});
        const double firstOfTwoRows = boxOf("m1").y;

        Array members;
        for (const char* last : {"m1", "m2", "m3"}) {
            openSheet(members.add(member(last)));
            // The middle between the first left edge and the last right edge must be 195, half the
            // screen width, for rows of one, two and three names.
            EXPECT_NEAR((boxOf("m1").x + boxOf(last).right()) / 2, 195, 1) << last;
            EXPECT_EQ(boxOf(last).y, firstOfTwoRows + 80) << last;
        }
    }
}

}  // namespace
}  // namespace kovira
