/*
 * Covers the two steps after a new user's code: the form for avatar and nickname, and the invite
 * step that may come before the home page. Completing the form saves the profile, reports it to
 * the native login manager and then fetches the guide, which decides between the invite step and
 * home. The invite step receives that guide as JSON in its route and lets the user go on once
 * enough different rows have been shared. Its tests open it directly with such a route.
 */
#include "host/shell/shell.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* UPDATE = "/ext/kovira/user/update";
constexpr const char* SKIP = "/ext/kovira/user/profileSkip";
constexpr const char* GUIDE = "/ext/kovira/relation/regGuideV2";
constexpr const char* SIGN_UP = "Login/RegisterIndexNuv";
constexpr const char* HOME = "KVHomeMainPage";

// A complete guide, which tests spoil one field at a time. Two of its three rows must be shared to
// go on.
Map guide() {
    return {{"titleImg", "https://x/title.png"},
            {"skipThreshold", 2},
            {"completeContent", "已邀请"},
            {"lists", Array{Map{{"content", "甲"}}, Map{{"content", "乙"}}, Map{{"content", "丙"}}}}};
}

class SignUp : public PageTest {
protected:
    // Leaves the form complete and unsent. The avatar comes in as the event that reports a
    // finished upload, without the picker.
    void fillIn() {
        open(SIGN_UP);
        post("USER_AVATAR_UPLOAD_COMPLETE", {{"url", "https://x/me.png"}, {"filename", "me"}});
        type("小新");
        pressReturn();
    }
};

TEST_F(SignUp, SavesTheAvatarAndTheNicknameAndLeadsToTheInviteStep) {
    const std::string longestName = "一二三四五六七八九十一二三四五";
    server.reply(GUIDE, ok(guide()));
    open(SIGN_UP);
    // Going back does not leave the form, and the taps that follow still reach it.
    back();
    // The avatar is asked for before the nickname: this tap brings the first toast, and the one
    // after the photo brings the second.
    tap("完成注册");
    tap("register_avatar.png");
    tap("拍照");
    EXPECT_TRUE(shows("avatar1.png"));
    tap("完成注册");
    EXPECT_THAT(toasts(), ElementsAre("请上传你的Kovira头像", "请设置昵称"));

    // The name has fifteen characters, and the sixteenth must be cut off.
    type(longestName + "六");
    tap("上传你的Kovira头像");
    // Holding the guide keeps the page between the saved profile and the next step. The login
    // manager has been told by then, and the indicator is still up.
    server.hold(GUIDE);
    tap("完成注册");
    EXPECT_THAT(server.requests(UPDATE), ElementsAre(Map{{"avatar", "avatar1"}, {"name", longestName}}));
    const Map user = called("KVLoginManager.registerComplete").at(0).map(1);
    EXPECT_EQ(user.text("name"), longestName);
    EXPECT_THAT(user.text("avatar_url"), testing::EndsWith("avatar1.png"));
    EXPECT_TRUE(isLoading());

    release(GUIDE);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(opened("RegisterShare"), ElementsAre(Map{{"shara_data", toJson(guide())}, {"showType", "push"}}));
    EXPECT_THAT(texts(), ElementsAre("邀请朋友", "No.1", "甲", "No.2", "乙", "No.3", "丙", "立刻Kovira"));
}

TEST_F(SignUp, AndroidSkipsWhatIsMissing) {
    startOn(Platform::Android);
    fillIn();
    // An event without data leaves the picture on show, yet the request then carries no avatar
    // name and goes to the skip endpoint.
    post("USER_AVATAR_UPLOAD_COMPLETE");
    EXPECT_TRUE(shows("me.png"));
    server.reply(SKIP, refusal(1, "稍后再试"));
    tap("完成注册");
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));

    server.restore(SKIP);
    tap("完成注册");
    // The refused attempt and the repeated one send the same fields, so a refusal loses nothing of
    // the form.
    EXPECT_EQ(server.requests(SKIP), std::vector(2, Map{{"avatar", ""}, {"name", "小新"}}));
    EXPECT_THAT(called("KVLoginManager.registerCompleteFromSkip"), SizeIs(1));
    EXPECT_EQ(native().profile().value().map("userinfo").text("name"), "小新");
    EXPECT_EQ(topWindow(), "RegisterShare/indexNuv");
}

TEST_F(SignUp, ARefusedProfileCanBeSentAgain) {
    fillIn();
    // An empty message is told as it is: only a missing one falls back.
    for (const Map& reply : {refusal(1, "昵称不可用"), refusal(1, ""), Map{{"ec", 1}}}) {
        server.reply(UPDATE, reply);
        tap("完成注册");
    }
    EXPECT_THAT(toasts(), ElementsAre("昵称不可用", "", "网络错误"));
    EXPECT_THAT(called("KVLoginManager.registerComplete"), IsEmpty());
    // The guide is asked for only after the profile has been accepted.
    EXPECT_EQ(server.count(GUIDE), 0);
    EXPECT_FALSE(isLoading());
}

TEST_F(SignUp, OnlyACompleteGuideComesBeforeHome) {
    struct Case {
        Map reply;
        bool goesHome = true;
    };
    // A threshold of 0 is a valid value and shows the step, while a missing one leads home. A
    // refusal leads home even when it carries a complete guide.
    for (const auto& [reply, goesHome] :
         {Case{ok(guide().put("skipThreshold", 0)), false}, Case{ok(guide().remove("skipThreshold"))},
          Case{ok(guide().put("titleImg", ""))}, Case{ok(guide().remove("completeContent"))},
          Case{ok(guide().put("lists", Array()))}, Case{refusal(1, "出错了", guide())}}) {
        SCOPED_TRACE(reply);
        startOn(Platform::IOS);
        server.reply(GUIDE, reply);
        fillIn();
        tap("完成注册");
        EXPECT_EQ(topWindow(), goesHome ? HOME : "RegisterShare/indexNuv");
        // A guide that cannot be used is passed over silently.
        EXPECT_THAT(toasts(), IsEmpty());
        EXPECT_FALSE(isLoading());
    }
}

class InviteStep : public PageTest {
protected:
    void openStep() { openRoute({"RegisterShare", {{"shara_data", toJson(guide())}}}); }

    /// The invite sheet is not in this program. In its place comes a full page, which is closed first, since it makes
    /// the step disappear as a sheet does not.
    void pickChannelFor(std::string_view row) {
        tap(row);
        back();
        // Stands for the choice of a channel. Without this event a visit to the sheet leaves no
        // share pending.
        post("SHARE_CODE_CLICK");
    }

    // Not a mere question: it taps the button, and when the answer is true the step has been left.
    bool leadsHome() {
        tap("立刻Kovira");
        return topWindow() == HOME;
    }
};

TEST_F(InviteStep, UnlocksAfterEnoughSharesOfDifferentRows) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openStep();
        back();
        pickChannelFor("乙");
        EXPECT_FALSE(shows("已邀请"));
        shell().leaveApp();
        settle();
        // The share counts when the user leaves the app. Android shows it at once, iOS only after
        // the return.
        EXPECT_EQ(shows("已邀请"), platform == Platform::Android);
        shell().returnToApp();
        settle();

        // Neither the same row again nor a sheet that is only opened counts.
        pickChannelFor("已邀请");
        leaveAndReturn();
        tap("甲");
        back();
        leaveAndReturn();
        EXPECT_THAT(pictures(), ElementsAre("title.png", "ic_share.png", "ic_share_select.png", "ic_share.png"));
        EXPECT_FALSE(leadsHome());

        pickChannelFor("丙");
        leaveAndReturn();
        EXPECT_TRUE(leadsHome());

        EXPECT_THAT(opened(HOME), ElementsAre(Map{{"source", "from_register"}}));
        EXPECT_EQ(opened("InviteAlertViewController").at(0), (Map{{"logSource", "reg_invitefirend_guide1"}}));
        // The indexes follow the order of the taps, 乙, 甲 and 丙. The repeated tap on the shared row
        // is not tracked.
        EXPECT_THAT(tracked("reg_invitefirend_guide_share_click"),
                    ElementsAre(Map{{"index", "1"}}, Map{{"index", "0"}}, Map{{"index", "2"}}));
        EXPECT_THAT(tracked("reg_invitefirend_guide_pageshow"), SizeIs(1));
        // The button was tapped twice, but the tap before the threshold was reached does not count
        // as a start.
        EXPECT_THAT(tracked("reg_invitefirend_guide_start_click"), SizeIs(1));
        EXPECT_THAT(posted("KOVIRA_PARSE_CODE"), ElementsAre(envelope(9, Map{{"from", "register"}})));
        EXPECT_THAT(server.requests("/ext/kovira/home/popShow"),
                    ElementsAre(Map{{"scene", "friendGuide"}, {"extra", ""}}));
    }
}

TEST_F(InviteStep, APendingShareStaysWithItsRow) {
    openStep();
    pickChannelFor("甲");
    // Opening the sheet for another row without choosing a channel must not pass the pending share
    // on to it.
    tap("乙");
    back();
    leaveAndReturn();
    EXPECT_FALSE(shows("甲"));
    EXPECT_TRUE(shows("乙"));
}

TEST_F(InviteStep, AnInvitationThatWentThroughFetchesANewThresholdThatOnlyASuccessSets) {
    openStep();
    for (const Map& reply : {ok(), ok(Map{{"skipThreshold", -1}}), refusal(1, "出错了", Map{{"skipThreshold", 0}}),
                             ok(Map{{"skipThreshold", 0}})}) {
        // Each round first checks that the reply before it left the threshold at 2. A missing
        // value, a negative one and a refusal all do, and only the last reply lowers it to 0.
        EXPECT_FALSE(leadsHome());
        server.reply(GUIDE, reply);
        post("SEND_INVITE_SUCCESS");
    }
    EXPECT_TRUE(leadsHome());
}

TEST_F(InviteStep, UnreadableInputDoesNotTrapTheUser) {
    // A lone brace is not valid JSON. Without a guide there is no threshold to hold the user back.
    openRoute({"RegisterShare", {{"shara_data", "{"}}});
    EXPECT_TRUE(leadsHome());
}

TEST_F(InviteStep, TheCardStaysNarrowWhenAnAndroidScreenTurnsWide) {
    struct Case {
        Size screen;
        Size picture;
    };
    startOn(Platform::Android);
    openStep();
    for (const auto& [screen, picture] :
         {Case{{800, 600}, {341, 84.72}}, Case{{800, 800}, {350, 87.10}}, Case{{375, 812}, {305, 83.14}}}) {
        // The step stays open through all three sizes, so the card must follow a change of the
        // screen. At 375 wide the picture takes 305, at 800 no more than 350, and it stays
        // centred.
        shell().resize(screen);
        settle();
        const Rect box = boxOf("title.png");
        EXPECT_NEAR(box.width, picture.width, 0.01);
        EXPECT_NEAR(box.height, picture.height, 0.01);
        EXPECT_NEAR(box.center().x, screen.width / 2, 0.01);
    }
}

}  // namespace
}  // namespace kovira
