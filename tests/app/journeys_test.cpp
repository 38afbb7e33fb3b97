/*
 * Follows a user through pages of several bundles and checks what the program reports about the
 * way. A test sets its start once, then adds steps in legs and looks at the screen after each.
 * Because a leg repeats all steps before it, toasts, routes and events cover the whole journey so
 * far, while the texts show just the screen at its end.
 */
#include "app/program_test.h"
#include "host/value/json.h"

namespace kovira {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// A user's way through the pages of several bundles: the real program and its sample server, once on each platform.
class Journey : public ProgramTest, public testing::WithParamInterface<std::string> {
protected:
    using Texts = std::vector<std::string>;

    // Must come before the first `goOn`: it replaces the whole argument list, including any steps
    // gathered so far.
    void startAt(const std::string& target) { arguments_ = {"open", target, "--platform", GetParam()}; }

    /// A run keeps nothing, so each leg goes the whole way again from the start.
    void goOn(const Texts& steps) {
        // Steps stay in the member, so after legs of two steps and one, the second run gets all
        // three.
        for (const std::string& step : steps) {
            arguments_.insert(arguments_.end(), {"--step", step});
        }
        // A copy, so that the report option is added once per run and does not pile up among the
        // steps.
        Arguments arguments = arguments_;
        arguments.insert(arguments.end(), {"--report", "report.json"});
        const Result result = run(KOVIRA, arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        report_ = parseMap(read("report.json")).value_or(Map());
    }

    Texts screen() const { return textsOf("texts"); }
    Texts toasts() const { return textsOf("toasts"); }
    Texts routes() const { return fieldOfEach("routes", "pageName"); }
    Texts events() const { return fieldOfEach("events", "name"); }
    bool isFirstPageClosed() const { return report_.get("closed") == true; }

private:
    Texts textsOf(std::string_view list) const {
        Texts texts;
        for (const Value& value : report_.array(list)) {
            texts.push_back(value.toText());
        }
        return texts;
    }

    // Keeps order and repeats, which the checks on routes need: two invitations must show up as
    // two equal names in a row.
    Texts fieldOfEach(std::string_view list, std::string_view field) const {
        Texts texts;
        for (const Map& item : report_.array(list).maps()) {
            texts.push_back(item.text(field));
        }
        return texts;
    }

    Arguments arguments_;
    Map report_;
};

TEST_P(Journey, FromSignUpToHome) {
    startAt("Login/guideIndexNuv");
    // A tap names either a text on the screen or an image, such as "register_avatar.png".
    goOn({"tap:同意", "tap:进入Kovira", "type:13912345678", "tap:icon_unselect", "tap:下一步", "type:246810",
          "tap:下一步", "type:小新", "tap:register_avatar.png", "tap:拍照", "tap:完成注册"});
    EXPECT_THAT(screen(), Contains("邀请你最好的朋友"));

    // An invitation counts once the user is back from the other app, and the way home takes two.
    goOn({"tap:邀请你最好的朋友", "tap:微信", "wait:5", "tap:立刻Kovira"});
    EXPECT_THAT(screen(), IsSupersetOf({"邀请已发出", "邀请你的同桌"}));

    goOn({"tap:邀请你的同桌", "tap:QQ", "wait:5", "tap:立刻Kovira"});
    EXPECT_THAT(screen(), Contains("朋友与好友申请"));
    // Checked at the end for all three legs together, with one entry for each of the two
    // invitations.
    EXPECT_THAT(routes(), ElementsAre("SendLoginVerifyCodeGoto", "VerifyCodeLoginGoto", "RegisterShare",
                                      "InviteAlertViewController", "InviteAlertViewController", "KVHomeMainPage"));
}

// The remark must take the place of the old name, both in the profile and, after "back", in the
// list of friends. The list is an earlier page, so it has to follow a change made further on.
TEST_P(Journey, FromFriendsToAProfileToARemarkAndBack) {
    startAt("FriendList");
    goOn({"tap:苏念", "tap:ic_profile_more.png", "tap:设置备注", "type:念念", "tap:保存"});
    EXPECT_THAT(screen(), IsSupersetOf({"念念", "发消息"}));

    goOn({"back"});
    EXPECT_THAT(screen(), AllOf(IsSupersetOf({"我的朋友", "念念"}), Not(Contains("苏念"))));
    EXPECT_THAT(routes(), ElementsAre("PersonalProfile", "EditNamePage"));
    EXPECT_THAT(events(), ElementsAre("USER_INFORMATION_UPDATE_REMARK"));
}

TEST_P(Journey, FromTheSchoolSearchToSchoolmatesToMakingPostsPublic) {
    startAt("FillSchoolAlert/indexNuv");
    goOn({"tap:填写", "type:云溪", "wait:1", "tap:云溪实验中学", "tap:保存", "tap:确认"});
    EXPECT_THAT(screen(), Contains("谁是你的校友？"));

    goOn({"tap:苏念", "tap:完成"});
    EXPECT_THAT(screen(), Contains("公开Kovira，让云溪实验中学的同学看到你"));

    goOn({"tap:最近5条"});
    EXPECT_THAT(screen(), Contains("朋友与好友申请"));
    // Both toasts are listed although the pages that raised them have been left.
    EXPECT_THAT(toasts(), ElementsAre("学校已保存", "操作成功"));
    EXPECT_THAT(routes(), ElementsAre("KVSchoolSearchPage", "goto_zyl_page", "FeedPublicPage"));
    EXPECT_THAT(events(), ElementsAre("SCHOOL_UPDATE_COMPLETE", "FEED_PUBLIC_SUCCESS"));
}

TEST_P(Journey, FromARoomsMembersToTheInviteSheetAndBack) {
    startAt("GroupManager/memberIndexNuv");
    goOn({"tap:分享"});
    EXPECT_THAT(screen(), IsSupersetOf({"邀请朋友来聊天室", "高二三班放学后"}));

    goOn({"tap:复制口令"});
    // Copying the code also closes the sheet: its button is gone and the members show again.
    EXPECT_THAT(screen(), AllOf(IsSupersetOf({"房主", "林小满"}), Not(Contains("复制口令"))));
    EXPECT_THAT(routes(), ElementsAre("InviteAlertViewController"));
    // `Contains`, unlike the exact lists in other journeys, leaves room for further events.
    EXPECT_THAT(events(), Contains("SHARE_CODE_CLICK"));
}

TEST_P(Journey, FromANewFriendToTheWidgetGuide) {
    startAt("FriendResult/indexNuv");
    goOn({"tap:设置屏幕小组件"});
    // The guide's title depends on the platform; the other journeys expect the same on both.
    EXPECT_THAT(screen(), Contains(GetParam() == "ios" ? "iOS手机小组件安装方法" : "安卓通用机型小组件安装方法"));
    EXPECT_THAT(routes(), ElementsAre("InstallWidgetPage"));
    EXPECT_TRUE(isFirstPageClosed());
}

// The last argument names each run after its platform, as in "On/Journey.FromSignUpToHome/ios",
// where a bare index would stand otherwise.
INSTANTIATE_TEST_SUITE_P(On, Journey, testing::Values("ios", "android"),
                         [](const auto& platform) { return platform.param; });

}  // namespace
}  // namespace kovira
