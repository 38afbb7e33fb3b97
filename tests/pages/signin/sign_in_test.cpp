/*
 * Takes a user from the launch screen and its consent dialog through the number page, the code
 * page and the one-tap page. The tests script the endpoint that sends codes, then compare its
 * requests with the toasts, the DNS events and the window on top. On the number page a failed
 * request is repeated once with the DNS switched, and the user hears of the failure only after the
 * second. On the code page a refusal is told at once and the DNS is left alone.
 */
#include <algorithm>

#include "host/shell/shell.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using testing::HasSubstr;

constexpr const char* SEND_CODE = "/ext/kovira/login/sendSmsCode";
constexpr const char* NUMBER = "13912345678";
constexpr const char* CONSENT_TITLE = "欢迎使用KoviraApp";
constexpr const char* TICK_FIRST = "请勾选同意用户协议";

// A first failure posts this with 1. A 0 follows only when the retry has failed too.
Map dnsSwitch(int isOpen) {
    return envelope(15, Map{{"isOpen", isOpen}});
}

class SignIn : public PageTest {
protected:
    // Goes as far as the tap that sends the request. The box has to be ticked first, since without
    // it the page answers with a toast.
    void requestCode(std::string_view number) {
        open("SendLoginVerifyCodeGoto");
        type(number);
        tap("icon_unselect");
        tap("下一步");
    }
};

TEST_F(SignIn, ANewUserGetsFromTheLaunchScreenToTheSignUp) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {320, 568});
        open("Login/guideIndexNuv");
        // Taps the place where the button lies while the consent dialog is up. The tap must not
        // open a second dialog.
        tapAt(boxOf("进入Kovira").center());
        EXPECT_EQ(std::ranges::count(texts(), CONSENT_TITLE), 1);
        tap("同意");
        // Agreeing only closes the dialog. The login page needs another tap on the button.
        EXPECT_THAT(journal.routes, IsEmpty());
        tap("进入Kovira");
        EXPECT_THAT(opened("SendLoginVerifyCodeGoto"), ElementsAre(Map()));

        wait(0.5);
        EXPECT_TRUE(isKeyboardUp());
        // The twelfth digit must be cut off, as the request below shows. The code field does the
        // same with a seventh.
        type(std::string(NUMBER) + "9");
        tap("icon_unselect");
        tap("下一步");
        EXPECT_THAT(server.requests(SEND_CODE), ElementsAre(Map{{"phone", NUMBER}, {"country", "+86"}}));
        EXPECT_THAT(opened("VerifyCodeLoginGoto"),
                    ElementsAre(Map{{"source", "zyl"}, {"extraInfo", Map{{"phoneNumber", NUMBER}}}}));
        EXPECT_TRUE(shows(std::string("验证码已发送\n至 +86 ") + NUMBER));

        tap("下一步");
        type("2468109");
        EXPECT_TRUE(shows("246810"));
        tap("下一步");
        EXPECT_EQ(topWindow(), "Login/RegisterIndexNuv");
        EXPECT_THAT(toasts(), ElementsAre("请输入验证码"));
        // A sign-in that succeeds at the first attempt never touches the DNS switch.
        EXPECT_THAT(journal.events, IsEmpty());
        EXPECT_THAT(journal.analytics, IsEmpty());
    }
}

TEST_F(SignIn, RefusingTheConsentKeepsTheDialogOnIOSAndBringsItBackOnAndroid) {
    open("Login/guideIndexNuv");
    tap("不同意");
    EXPECT_TRUE(shows(CONSENT_TITLE));
    EXPECT_THAT(called("KVGuideManager.notAgreeAction"), SizeIs(1));

    startOn(Platform::Android);
    open("Login/guideIndexNuv");
    // Here refusing closes the dialog, but the next tap on the button brings it back instead of
    // going on to the login.
    tap("不同意");
    EXPECT_FALSE(shows(CONSENT_TITLE));
    tap("进入Kovira");
    EXPECT_TRUE(shows(CONSENT_TITLE));
    EXPECT_THAT(called("KVGuideManager.gotoLogin"), IsEmpty());
}

TEST_F(SignIn, TheDocumentsOpenAtTheAddressesConfiguredAtTheTap) {
    open("Login/guideIndexNuv");
    for (const Map& group : {Map(), Map{{"user_aggrement_url", "https://a.example/u"}, {"privacy_url", ""}}}) {
        // The group changes while the page stays open, so the addresses must be read at the tap. A
        // missing key falls back to the built-in page, whereas a configured value is used even
        // when it is empty.
        native().options().configGroups[44] = group;
        for (const char* name : {"《用户协议》", "《隐私政策》"}) {
            tap(name);
            back();
        }
    }
    EXPECT_THAT(opened("KVWKWebController"),
                ElementsAre(Map{{"url", "https://pages.kovira.example/agreements/user.html"}},
                            Map{{"url", "https://pages.kovira.example/agreements/privacy.html"}},
                            Map{{"url", "https://a.example/u"}}, Map{{"url", ""}}));
}

TEST_F(SignIn, TheArtworkFollowsTheWidthOrOnAWideAndroidScreenTheHeight) {
    struct Case {
        Device device;
        Size top;
    };
    for (const auto& [device, top] :
         {Case{Device::of(Platform::IOS, {375, 812}), {275, 207}},
          Case{Device::of(Platform::Android, {900, 1000}), {647.55, 487.43}},
          Case{Device::of(Platform::Android, {800, 400}), {275, 207}}, Case{Device{}, {300, 225.82}}}) {
        startOn(device);
        open("Login/guideIndexNuv");
        // The picture keeps the proportion of 275 to 207 at any of these sizes: 647.55 × 207 / 275
        // is 487.43.
        EXPECT_NEAR(boxOf("img_launch_top").width, top.width, 0.01);
        EXPECT_NEAR(boxOf("img_launch_top").height, top.height, 0.01);
        EXPECT_NEAR(boxOf("img_launch_bottom").y - boxOf("img_launch_top").bottom(), 40, 0.01);
    }
}

TEST_F(SignIn, OneTapNeedsTheTickAndOffersTheOtherRoad) {
    // With the consent already given, the button leads straight to the one-tap page.
    for (const Fact fact : {Fact::PrivacyAgreed, Fact::OneKeyOffered, Fact::Registered}) {
        native().set(fact);
    }
    open("Login/guideIndexNuv");
    tap("进入Kovira");
    EXPECT_TRUE(shows("+86 138****0000"));
    tap("一键登录");
    EXPECT_THAT(toasts(), ElementsAre(TICK_FIRST));
    EXPECT_THAT(called("KVLoginManager.oneKeyLogin"), IsEmpty());

    tap("icon_unselect");
    tap("更换手机号");
    EXPECT_THAT(opened("SendLoginVerifyCodeGoto"), ElementsAre(Map{{"showType", "push"}}));
    // The number page has a box of its own, which starts unticked. The tick on the one-tap page
    // survives the detour, so the login after going back succeeds.
    EXPECT_TRUE(shows("icon_unselect"));
    tap("icon_back");
    tap("一键登录");
    EXPECT_EQ(topWindow(), "KVHomeMainPage");
}

TEST_F(SignIn, OneTapNamesTheCarrierAndOpensItsAgreement) {
    struct Case {
        Platform platform;
        std::string source;
        std::string name;
        std::string page;
    };
    for (const auto& [platform, source, name, page] : {Case{Platform::IOS, "10086", "移动", "AotoLoginAgremment"},
                                                       Case{Platform::Android, "10010", "联通", "BrowserGoto"},
                                                       Case{Platform::Android, "10000", "电信", "BrowserGoto"}}) {
        startOn(platform);
        open("OneKeyLoginGoto", {.urlParams = {{"source", source}}});
        EXPECT_TRUE(shows(" 认证服务由" + name + "统一认证服务"));
        tap("《中国" + name + "认证服务协议》");
        EXPECT_THAT(opened(page).at(0).text("url"), HasSubstr(source));
    }

    // As a number instead of a text, the source matches no carrier. The name is left out and the
    // sentence breaks off before the agreement.
    open("OneKeyLoginGoto", {.urlParams = {{"source", 10086}}});
    EXPECT_TRUE(shows(" 认证服务由统一认证服务"));
    EXPECT_THAT(texts(), Contains(testing::EndsWith("以及")));
}

TEST_F(SignIn, TheNumberIsCheckedBeforeTheTick) {
    open("SendLoginVerifyCodeGoto");
    // In turn: nothing, ten digits, eleven characters of which one is no digit, and a good number
    // without the tick.
    for (const char* number : {"", "1391234567", "1391234567八", NUMBER}) {
        type(number);
        tap("下一步");
    }
    EXPECT_THAT(toasts(), ElementsAre("请输入手机号", "手机号格式有误", "手机号格式有误", TICK_FIRST));
    EXPECT_EQ(server.count(SEND_CODE), 0);
}

TEST_F(SignIn, ARefusedNumberIsTriedOnceMoreAndThenToldWhy) {
    requestCode("19900000000");
    EXPECT_TRUE(isLoading());
    // The first refusal stays silent, with the indicator still turning, until the retry has been
    // answered.
    EXPECT_EQ(server.count(SEND_CODE), 1);
    wait(5);
    EXPECT_EQ(server.count(SEND_CODE), 2);
    EXPECT_THAT(posted("switch_dns_event"), ElementsAre(dnsSwitch(1), dnsSwitch(0)));
    EXPECT_THAT(toasts(), ElementsAre("今日验证码次数已达上限"));
    EXPECT_EQ(topWindow(), "Login/sendVerifyIndex");
    EXPECT_FALSE(isLoading());
}

TEST_F(SignIn, ANumberThatBringsNoAnswerIsTriedOnceMoreThroughTheOtherDns) {
    server.drop(SEND_CODE);
    requestCode(NUMBER);
    EXPECT_TRUE(isLoading());
    wait(1);
    EXPECT_EQ(server.count(SEND_CODE), 2);
    EXPECT_THAT(posted("switch_dns_event"), ElementsAre(dnsSwitch(1), dnsSwitch(0)));
    EXPECT_THAT(toasts(), ElementsAre("发送失败"));
    EXPECT_FALSE(isLoading());
}

TEST_F(SignIn, AGoodRetryLeavesTheDnsSwitchOn) {
    server.reply(SEND_CODE, refusal(-1, "忙"));
    requestCode(NUMBER);
    // The first request has been refused by now. Restoring the endpoint before the wait lets the
    // retry meet a working one.
    server.restore(SEND_CODE);
    wait(1);
    EXPECT_THAT(posted("switch_dns_event"), ElementsAre(dnsSwitch(1)));
    EXPECT_EQ(topWindow(), "Login/verifyLoginIndex");
    EXPECT_FALSE(isLoading());
}

TEST_F(SignIn, TheRetryEndsTheLoadingIndicatorAfterThePageHasClosed) {
    server.reply(SEND_CODE, refusal(-1, "忙"));
    requestCode(NUMBER);
    // The retry is still to come at this point and must run to its end without its page, or the
    // indicator would stay up.
    shell().close(window());
    wait(1);
    EXPECT_THAT(toasts(), ElementsAre("发送失败"));
    EXPECT_FALSE(isLoading());
}

TEST_F(SignIn, ANewCodeCanBeAskedForOnlyAfterTheCountDownAndOneAtATime) {
    open("VerifyCodeLoginGoto");
    // During the countdown the label takes no request. It reads "1 s" after 58 seconds and becomes
    // the button one second later.
    tap("59 s");
    wait(58);
    tap("1 s");
    EXPECT_EQ(server.count(SEND_CODE), 0);

    wait(1);
    server.reply(SEND_CODE, refusal(1, "太频繁了"));
    tap("重新获取");
    EXPECT_THAT(toasts(), ElementsAre("太频繁了"));

    server.restore(SEND_CODE);
    server.hold(SEND_CODE);
    // The second tap falls while the first request is held and must not send another. The two
    // requests counted below are the refused one and this one.
    tap("重新获取");
    tap("重新获取");
    release(SEND_CODE);
    EXPECT_TRUE(shows("59 s"));
    EXPECT_EQ(server.requests(SEND_CODE), std::vector(2, Map{{"phone", NUMBER}, {"country", "+86"}}));
    EXPECT_THAT(posted("switch_dns_event"), IsEmpty());
}

}  // namespace
}  // namespace kovira
