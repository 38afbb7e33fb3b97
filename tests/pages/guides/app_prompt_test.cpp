/*
 * Checks the prompts for battery settings, rating, inviting a first friend and the public beta,
 * then the update alert and the update page. Each test opens a page with chosen input, taps a
 * button, the close icon or a bare spot, and compares what was opened, called or tracked with
 * whether the page closed. Closing and opening are checked together because a button does both,
 * and the page it opens must survive. Long texts are run over platforms and screen sizes to see
 * that they scroll while the buttons stay in reach.
 */
#include <algorithm>

#include "host/view/node.h"
#include "pages/common/theme.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* BATTERY = "batteryoptimization/indexNuv";
constexpr const char* RATING = "favorablecomment/indexNuv";
constexpr const char* NO_FRIEND = "nofrienddialog/indexNuv";
constexpr const char* BETA = "publicbeta/indexNuv";
constexpr const char* ALERT = "appversionupdate/newIndexNuv";
constexpr const char* CLOSE_ICON = "ic_update_close.png";
constexpr const char* OPEN_URL = "KVBaseUtility.sharedAppOpenUrl";
constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";

class AppPrompt : public PageTest {};

// A case without a route is a button that only closes, so the journal has to stay empty; this
// relies on the fresh start in each round. For the others the opened page must be on top
// afterwards, which fails if the prompt closes whatever is uppermost instead of itself. The beta
// prompt passes on an empty downloadUrl when it was given none.
TEST_F(AppPrompt, EachButtonClosesThePromptAndNotThePageThatItOpens) {
    struct Case {
        const char* entry;
        const char* button;
        Route route;
    };
    const std::vector<Case> cases{
        {BATTERY, "去设置", {"SysBatteryOptimization"}},
        {BATTERY, "取消"},
        {RATING, "给好评", {"SysFavorableComment"}},
        {RATING, "提建议", {"Advise"}},
        {NO_FRIEND, "去邀请", {"FriendList"}},
        {NO_FRIEND, "取消"},
        {BETA, "升级", {"AndroidUpdateApp", {{"downloadUrl", ""}}}},
        {BETA, "取消"},
    };
    for (const auto& [entry, button, route] : cases) {
        SCOPED_TRACE(std::string(entry) + " " + button);
        startOn(Platform::IOS);
        open(entry, {});
        tap(button);

        EXPECT_TRUE(isClosed());
        if (route.empty()) {
            EXPECT_THAT(journal.routes, IsEmpty());
        } else {
            EXPECT_THAT(opened(route.pageName), ElementsAre(route.param));
            EXPECT_EQ(topWindow(), route.pageName);
        }
    }
}

TEST_F(AppPrompt, OnlyATapBesideTheCardClosesItAndThatIsNoAnswer) {
    open(RATING);
    tapAt(boxOf("icon_launcher.webp").center());
    EXPECT_FALSE(isClosed());

    // An x of 10 lies beside the card. This closes the prompt like an answer would, but must not
    // be tracked as one.
    tapAt({10, 400});
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(tracked("GuideCommentsClick"), IsEmpty());
    EXPECT_THAT(journal.routes, IsEmpty());
}

TEST_F(AppPrompt, TheCardHasNoOutline) {
    for (const char* entry : {BATTERY, RATING, NO_FRIEND, BETA}) {
        open(entry, {});
        const auto sightings = driver().sightings();
        // The card is found as the parent of the first picture drawn, so that picture has to stay
        // a direct child of the card. The assertion must come before the iterator is used: without
        // a picture it would be the end, which cannot be dereferenced.
        const auto image = std::ranges::find(sightings, desktop::Sighting::Kind::Picture, &desktop::Sighting::kind);
        ASSERT_NE(image, sightings.end()) << entry;
        const Node* card = image->node->parent();
        EXPECT_EQ(card->style().borderWidth, 0) << entry;
        EXPECT_EQ(card->style().background, GROUND) << entry;
    }
}

TEST_F(AppPrompt, TheRatingPromptRecordsWhoSawItAndTheAnswer) {
    open(RATING);
    tap("给好评");
    // Without a profile the showing is still recorded, with an empty user.
    native().setProfile(std::nullopt);
    open(RATING);
    tap("提建议");

    EXPECT_THAT(tracked("GuideComments"), ElementsAre(Map{{"UserShow", "u1"}}, Map{{"UserShow", ""}}));
    EXPECT_THAT(tracked("GuideCommentsClick"), ElementsAre(Map{{"click_type", "good"}}, Map{{"click_type", "advice"}}));
}

// The friend prompt takes its title from urlParams and the beta prompt its texts from
// extraInitMap; the same values in the other map leave the built-in texts in place. A title that
// is present but empty counts as given, so the built-in one must not return.
TEST_F(AppPrompt, EachReadsOnlyItsOwnMapAndKeepsAnEmptyText) {
    const Map given{{"title", "标题"}, {"des", "说明"}, {"downloadUrl", "https://x/a.apk"}};
    open(NO_FRIEND, {.urlParams = given});
    EXPECT_THAT(texts(), ElementsAre("标题", "拍照贴到TA的屏幕", "去邀请", "取消"));
    open(NO_FRIEND, {.extraInitMap = given});
    EXPECT_TRUE(shows("邀请第一个朋友来Kovira"));
    open(NO_FRIEND, {.urlParams = {{"title", ""}}});
    EXPECT_FALSE(shows("邀请第一个朋友来Kovira"));

    open(BETA, {.urlParams = given});
    EXPECT_THAT(texts(), ElementsAre("应用升级", testing::StartsWith("公测包优先"), "升级", "取消"));
    open(BETA, {.extraInitMap = given});
    EXPECT_THAT(texts(), ElementsAre("标题", "说明", "升级", "取消"));
    tap("升级");
    EXPECT_THAT(opened("AndroidUpdateApp"), ElementsAre(Map{{"downloadUrl", "https://x/a.apk"}}));
}

TEST_F(AppPrompt, LongTextsScrollInsideTheCardAndLeaveTheButtonsOnScreen) {
    std::string title;
    std::string des;
    for (int n = 0; n < 6; ++n) {
        title += "邀请你的第一个朋友来Kovira，拍一张照片贴到TA的屏幕上吧";
        des += "公测包优先对部分用户开放，此测试版可能存在稳定性风险，期待你能参与。";
    }
    struct Case {
        const char* entry;
        PageInput input;
        const char* image;
        const char* subtitle;
        const char* button;
    };
    // The second case keeps a pointer into des, so des has to be complete before this table is
    // built and unchanged while it is used.
    const std::vector<Case> cases{
        {NO_FRIEND, {.urlParams = {{"title", title}}}, "icon_no_friend.webp", "拍照贴到TA的屏幕", "去邀请"},
        {BETA, {.extraInitMap = {{"title", title}, {"des", des}}}, "new_invite_friend.png", des.c_str(), "升级"},
    };
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            for (const Case& test : cases) {
                SCOPED_TRACE(std::string(test.entry) + " " + std::to_string(screen.width));
                startOn(platform, screen);
                open(test.entry, test.input);
                const Insets safeArea = window().safeArea();
                const Rect image = boxOf(test.image);
                // The picture sits 40 below the card's top edge, so this keeps the card itself
                // under the status bar. The picture and button heights are checked because a long
                // text could otherwise squeeze them.
                EXPECT_GE(image.y - 40, safeArea.top);
                EXPECT_NEAR(image.height, 90, 0.01);
                EXPECT_NEAR(boxOf(title).y, image.bottom() + 15, 0.01);
                for (const char* button : {test.button, "取消"}) {
                    EXPECT_NEAR(boxOf(button).height, 40, 0.01) << button;
                }
                EXPECT_LE(boxOf("取消").bottom() + 10, screen.height - safeArea.bottom);

                scroll(5000);
                EXPECT_NEAR(boxOf(test.subtitle).bottom(), boxOf(test.button).y - 35, 0.01);
                tap("取消");
                EXPECT_TRUE(isClosed());
                open(test.entry, test.input);
                tap(test.button);
                EXPECT_TRUE(isClosed());
            }
        }
    }
}

class VersionUpdate : public PageTest {};

TEST_F(VersionUpdate, ForceUpdateDecidesWhatClosesTheAlert) {
    struct Case {
        Value forceUpdate;
        bool hasCloseIcon;
        bool closesOnIOS;
        bool closesOnAndroid;
    };
    // The type counts as well as the value. Only the text "1" hides the icon and keeps the alert
    // open on Android. iOS closes just for a missing value, false or the text "0", so the number 0
    // leaves the alert open there although "0" closes it. Treating the value as a plain boolean
    // would break these rows.
    const std::vector<Case> cases{
        {Value(), true, true, true}, {false, true, true, true}, {"0", true, true, true}, {"1", false, false, false},
        {1, true, false, true},      {0, true, false, true},    {"", true, false, true},
    };
    const Map market{{"packageName", "example.kovira"}};
    for (const auto& [forceUpdate, hasCloseIcon, closesOnIOS, closesOnAndroid] : cases) {
        SCOPED_TRACE(toJson(forceUpdate));
        const PageInput input{.extraInitMap = {{"forceUpdate", forceUpdate}, {"android", market}}};

        startOn(Platform::IOS);
        open(ALERT, input);
        EXPECT_EQ(shows(CLOSE_ICON), hasCloseIcon);
        tap("开始更新");
        EXPECT_THAT(called(OPEN_URL), ElementsAre(Array{Addresses().appStore}));
        EXPECT_EQ(isClosed(), closesOnIOS);

        startOn(Platform::Android);
        open(ALERT, input);
        tap("开始更新");
        EXPECT_THAT(opened("AppMarketGoto"), ElementsAre(market));
        EXPECT_EQ(isClosed(), closesOnAndroid);
    }
}

TEST_F(VersionUpdate, TheAlertReportsItselfAndIgnoresTheReplyAndItsBackdrop) {
    server.reply(POP_SHOW, refusal(500, "不行"));
    open(ALERT, {});
    EXPECT_THAT(texts(), ElementsAre("新版本来啦", "新版本来啦", "开始更新"));
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(Map{{"scene", "upgrade"}}));
    EXPECT_THAT(toasts(), IsEmpty());

    tapAt({100, 100});
    EXPECT_FALSE(isClosed());
    tap(CLOSE_ICON);
    EXPECT_TRUE(isClosed());

    // With an empty title and a false description, the default text appears once, not twice as
    // above.
    open(ALERT, {.extraInitMap = {{"title", ""}, {"des", false}, {"btnText", "更新"}}});
    EXPECT_THAT(texts(), ElementsAre("新版本来啦", "更新"));
}

TEST_F(VersionUpdate, ALongTitleIsShownWholeInsideTheCard) {
    const std::string title = "Kovira 3.3.0 来啦：小组件更新更及时，回忆视频可以和朋友一起做了";
    startOn(Platform::IOS, {320, 568});
    open(ALERT, {.extraInitMap = {{"title", title}, {"des", "修复了一些问题"}}});
    const Rect box = boxOf(title);
    // One and a half lines of 22 make 33, so a taller box has wrapped. The two insets of 15 on
    // each side leave the text between 30 and 290 on this 320 wide screen.
    EXPECT_GT(box.height, 1.5 * 22);
    EXPECT_GE(box.x, 15 + 15);
    EXPECT_LE(box.right(), 320 - 15 - 15);
    EXPECT_LT(box.bottom(), boxOf("修复了一些问题").y);
}

TEST_F(VersionUpdate, LongTextsScrollBetweenTheTopRowAndTheButton) {
    std::string title;
    std::string des = "修复了一些问题";
    for (int times = 0; times < 30; ++times)
        title += "Kovira 3.3.0 新版本来啦，";
    for (int times = 0; times < 12; ++times)
        des += "\n小组件更新更及时，不错过朋友的每张照片";
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            open(ALERT, {.extraInitMap = {{"title", title}, {"des", des}}});
            EXPECT_GE(boxOf(CLOSE_ICON).y, window().safeArea().top + 15);
            // The texts scroll up to the end of the last line.
            const double titleTop = boxOf(title).y;
            scroll(10000);
            EXPECT_LT(boxOf(title).y, titleTop);
            EXPECT_LT(boxOf(des).bottom(), boxOf("开始更新").y);
            tap("开始更新");
            EXPECT_TRUE(isClosed());
            // The update button has closed the alert, so it is opened again to try the icon with
            // the same long texts.
            open(ALERT, {.extraInitMap = {{"title", title}, {"des", des}}});
            tap(CLOSE_ICON);
            EXPECT_TRUE(isClosed());
        }
    }
}

TEST_F(VersionUpdate, OnAnOlderHostTheAlertSaysWhereToGoAndStillCloses) {
    // Makes the call that opens the store missing on this host. The alert has to answer with a
    // hint and still close, or the user would be stuck behind it.
    native().behave(OPEN_URL, Outcome::Absent);
    open(ALERT, {});
    tap("开始更新");
    EXPECT_THAT(toasts(), ElementsAre("请到AppStore进行更新"));
    EXPECT_TRUE(isClosed());
}

TEST_F(VersionUpdate, ThePageStaysOpenBehindTheStore) {
    for (const Platform platform : PLATFORMS) {
        const bool isIOS = platform == Platform::IOS;
        startOn(platform);
        open("appversionupdate/indexNuv");
        // The button ends at 804 on iOS and at 824 on Android.
        EXPECT_NEAR(boxOf("立刻升级").bottom(), 844 - (isIOS ? 40 : 20), 0.01);
        tap("立刻升级");

        // iOS goes to the store through the native call and Android through a page route, so
        // exactly one of the two records is filled on each platform.
        EXPECT_THAT(called(OPEN_URL), SizeIs(isIOS ? 1 : 0));
        EXPECT_THAT(opened("SysFavorableComment"), SizeIs(isIOS ? 0 : 1));
        EXPECT_FALSE(isClosed());
    }
}

}  // namespace
}  // namespace kovira
