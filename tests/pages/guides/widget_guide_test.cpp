/*
 * Walks the widget guide from a prompt through a list of methods to a sheet of numbered steps,
 * using taps, pulls and back, then checks the texts, pictures, routes, native calls and events
 * that result. The checks read texts and pictures by position, so the order of rows is part of
 * what is tested. The host's brand and configuration are set after a start and before the window
 * or tap that depends on them. Table tests use a very tall screen, because only rows in view can
 * be read.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* METHODS = "WidgetInstallType/indexNuv";
constexpr const char* STEPS = "WidgetInstallContent/indexNuv";
constexpr const char* PROMPT = "PublishWidgetGuide/indexNuv";
constexpr const char* PIN = "KVBaseUtility.oneKeyInstallWidget";
constexpr const char* IOS_TITLE = "iOS手机小组件安装方法";
constexpr const char* ANDROID_TITLE = "安卓通用机型小组件安装方法";

class WidgetGuide : public PageTest {
protected:
    /// On a screen so tall that every row is in view.
    void startTall(Platform platform) { startOn(platform, {390, 6000}); }
    // Goes straight to the steps, past the list of methods, so a key can be tried on a platform or
    // brand whose list would not offer it.
    void openSteps(std::string_view type) { open(STEPS, {.urlParams = {{"type", type}}}); }

    /// The texts between the sheet's title and its button.
    std::vector<std::string> rowTexts() {
        // Kept in a local so that both iterators belong to one vector. The window must show at
        // least a title and a button, or the range would run backwards.
        const std::vector<std::string> all = texts();
        return {all.begin() + 1, all.end() - 1};
    }

    // Without the close icon, index n holds the picture of step n + 1.
    std::vector<std::string> screenshots() {
        std::vector<std::string> files = pictures();
        std::erase(files, "close.png");
        return files;
    }
};

TEST_F(WidgetGuide, LeadsFromThePromptToTheStepsAndAPullClosesOnlyThose) {
    startOn(Platform::Android);
    native().options().brand = "xiaomi";
    open(PROMPT);
    tap("去安装");
    EXPECT_THAT(tracked("add_widget_guide_feed_page_click"), ElementsAre(Map()));
    EXPECT_THAT(opened("InstallWidgetPage"), ElementsAre(Map{{"source", "publish_alert"}}));
    // These counts are running totals: one pin request by the time the list is open, a second once
    // a method is tapped.
    EXPECT_THAT(called(PIN), SizeIs(1));

    tap("Miui13以上系统机型小组件安装方法二");
    EXPECT_TRUE(shows("miui_132_1.jpg"));
    EXPECT_THAT(called(PIN), SizeIs(2));

    // A pull of 30 is too short to close the steps. One of 400 closes them but leaves the list
    // underneath open.
    pullDown(30);
    EXPECT_EQ(topWindow(), STEPS);
    pullDown(400);
    EXPECT_EQ(topWindow(), METHODS);
    tap("close.png");
    EXPECT_EQ(topWindow(), PROMPT);
    // The single post is the one for showing; the prompt itself has not been closed yet.
    EXPECT_THAT(posted("PUBLISH_WIDGET_GUIDE"), SizeIs(1));
}

TEST_F(WidgetGuide, ThePromptTellsTheHostWhenItComesAndGoes) {
    // A missing time reads as 0, so a prompt that stored nothing would fail the difference of 100
    // below.
    const auto storedTime = [this] {
        return native().deviceStore().get("key_publish_widget_guide_show_time").asInteger().value_or(0);
    };
    const Map shown = envelope(9, Map{{"show", "true"}});
    const Map gone = envelope(9, Map{{"show", "false"}});

    open(PROMPT);
    const std::int64_t first = storedTime();
    // Of the 390 across, 45 goes to gaps, 15 of it between the buttons, which leaves each button
    // 172.5.
    EXPECT_NEAR(boxOf("取消").width, (390 - 45) / 2.0, 0.01);
    EXPECT_NEAR(boxOf("去安装").x - boxOf("取消").right(), 15, 0.01);
    tap("取消");
    wait(100);
    open(PROMPT);
    back();

    EXPECT_NEAR(static_cast<double>(storedTime() - first), 100, 2);
    // Cancel and back must both report the closing, and neither may count as a click.
    EXPECT_THAT(posted("PUBLISH_WIDGET_GUIDE"), ElementsAre(shown, gone, shown, gone));
    EXPECT_THAT(tracked("add_widget_guide_feed_page_show"), SizeIs(2));
    EXPECT_THAT(tracked("add_widget_guide_feed_page_click"), IsEmpty());
}

TEST_F(WidgetGuide, OffersTheMethodsOfTheExactBrandAndEachOpensItsOwnSteps) {
    struct Case {
        Platform platform;
        std::string brand;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> miui{"miui_13_1", "miui_13_2", "miui_13_3", "miui_12"};
    const std::vector<std::string> huawei{"HarmonyOS3", "HarmonyOS2", "EMUI10"};
    // The order of the keys is the order of the rows. iOS ignores the brand, and brands are
    // compared with their case: "huawei" gets three methods, while "HUAWEI" and an empty brand
    // fall back to the general one.
    const std::vector<Case> cases{
        {Platform::IOS, "vivo", {"ios"}},
        {Platform::Android, "vivo", {"Origin", "FuntouchOS"}},
        {Platform::Android, "oppo", {"Color12", "Color11", "Color5"}},
        {Platform::Android, "xiaomi", miui},
        {Platform::Android, "redmi", miui},
        {Platform::Android, "huawei", huawei},
        {Platform::Android, "honor", huawei},
        {Platform::Android, "realme", {"Realme"}},
        {Platform::Android, "HUAWEI", {"android"}},
        {Platform::Android, "", {"android"}},
    };
    for (const auto& [platform, brand, keys] : cases) {
        SCOPED_TRACE(brand);
        startTall(platform);
        native().options().brand = brand;
        open(METHODS);
        const std::vector<std::string> rows = rowTexts();
        // Each method takes two texts, a title and a path, so the four keys of xiaomi make eight.
        // This has to be an ASSERT, since the loop indexes by it.
        ASSERT_THAT(rows, SizeIs(2 * keys.size()));

        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string& title = rows[2 * i];
            std::string path = rows[2 * i + 1];
            // The list writes this path with a space before the ">" and the steps sheet without.
            // The offset is in bytes: the start of the match plus the size of "界面" lands on that
            // space.
            if (keys[i] == "Origin") path.erase(path.find("界面 >") + std::string_view("界面").size(), 1);

            tap(title);
            EXPECT_THAT(journal.routes.back().param.text("url"), EndsWith("&type=" + keys[i]));
            EXPECT_EQ(rowTexts().at(0), title);
            EXPECT_EQ(rowTexts().at(1), path);
            back();
        }
    }
}

// The list stays open between the two taps, so the second address shows that the configuration is
// read at the tap and not when the list opens. Only the host may differ.
TEST_F(WidgetGuide, TheStepPagesAddressFollowsTheConfiguration) {
    const std::string path =
        "/fep/vaku/KoviraZylProject/WidgetInstallContent/v-/1.x/sources/indexNuv?_bid=1003637&type=ios";
    open(METHODS);
    tap(IOS_TITLE);
    back();
    native().options().configGroups[67] = {{"Intranet_environment", "1"}};
    tap(IOS_TITLE);

    EXPECT_THAT(opened("goto_zyl_page"),
                ElementsAre(Map{{"url", Addresses().pageHost + path}, {"showType", "present"}},
                            Map{{"url", Addresses().testPageHost + path}, {"showType", "present"}}));
}

TEST_F(WidgetGuide, EveryAndroidMethodNumbersItsStepsAndEndsWithTheWidgetAdded) {
    struct Case {
        const char* key;
        std::size_t steps;
        const char* stem;
        const char* ending = ".jpg";
    };
    // Stems and endings must equal the picture names letter for letter, "hormony_2_" included.
    // Cases that name no ending take ".jpg".
    const std::vector<Case> cases{
        {"android", 6, "android_normal_", ".png"},
        {"Origin", 6, "origin_"},
        {"FuntouchOS", 5, "funtouch_"},
        {"Color12", 6, "color_12_"},
        {"Color11", 7, "color_11_"},
        {"Color5", 6, "color_5_", ".png"},
        {"Realme", 6, "realme_"},
        {"miui_13_1", 7, "miui_131_"},
        {"miui_13_2", 4, "miui_132_"},
        {"miui_13_3", 8, "miui_133_"},
        {"miui_12", 5, "miui_12_"},
        {"HarmonyOS3", 8, "harmony_3_"},
        {"HarmonyOS2", 5, "hormony_2_"},
        {"EMUI10", 5, "emui_10_"},
    };
    startTall(Platform::Android);
    for (const auto& [key, steps, stem, ending] : cases) {
        SCOPED_TRACE(key);
        openSteps(key);
        const std::vector<std::string> rows = rowTexts();
        const std::vector<std::string> files = screenshots();
        // Title and path come before the steps, so six steps make eight texts and step 1 sits at
        // index 2, while its picture sits at index 0.
        ASSERT_THAT(rows, SizeIs(steps + 2));
        ASSERT_THAT(files, SizeIs(steps));
        for (std::size_t step = 1; step <= steps; ++step) {
            EXPECT_THAT(rows[step + 1], StartsWith(std::to_string(step) + "."));
            EXPECT_EQ(files[step - 1], stem + std::to_string(step) + ending);
        }
        EXPECT_THAT(rows.back(), HasSubstr("小组件就"));
        back();
    }
}

// Platform and key can disagree. Color12 on iOS keeps its ColorOS title above the iOS pictures,
// and "ios" on Android keeps the iOS title above the Android ones. "realme" differs from the key
// "Realme" in case, so it gets the general title.
TEST_F(WidgetGuide, TheStepsFollowThePlatformFirstAndTheTitleTheKey) {
    struct Case {
        Platform platform;
        const char* key;
        const char* title;
        const char* lastScreenshot;
    };
    const std::vector<Case> cases{
        {Platform::IOS, "Color12", "ColorOS V12以上系统机型小组件安装方法", "1675652770586-ios_6.png"},
        {Platform::IOS, "", IOS_TITLE, "1675652770586-ios_6.png"},
        {Platform::Android, "ios", IOS_TITLE, "android_normal_6.png"},
        {Platform::Android, "realme", ANDROID_TITLE, "android_normal_6.png"},
    };
    for (const auto& [platform, key, title, lastScreenshot] : cases) {
        SCOPED_TRACE(key);
        startTall(platform);
        openSteps(key);
        EXPECT_EQ(rowTexts().at(0), title);
        EXPECT_EQ(screenshots().at(5), lastScreenshot);
    }
}

TEST_F(WidgetGuide, AReusedCellKeepsNothingOfItsLastRow) {
    openSteps("ios");
    const std::vector<std::string> firstTexts = texts();
    const std::vector<std::string> firstPictures = pictures();
    for (int move = 0; move < 8; ++move) {
        scroll(500);
        EXPECT_FALSE(shows(IOS_TITLE));
    }
    // At the end of the scroll the last picture must stop above the install button instead of
    // lying behind it.
    EXPECT_LT(boxOf("1675652770586-ios_6.png").bottom(), boxOf("去安装").y);

    // Undoes the eight moves of 500, so the cells that now show the first rows have shown others
    // in between.
    scroll(-4000);
    EXPECT_EQ(texts(), firstTexts);
    EXPECT_EQ(pictures(), firstPictures);
}

// On iOS the button sends the user to the home screen and requests no pin, in the list as well as
// in the steps. Each pass starts afresh, so the counts stay at one.
TEST_F(WidgetGuide, TheInstallButtonGoesHomeAndLeavesTheSheetOpen) {
    for (const auto& [entry, events] : {std::pair(METHODS, "add_widget_guide_graphic_page"),
                                        std::pair(STEPS, "add_widget_guide_graphic_second_page")}) {
        startOn(Platform::IOS);
        open(entry);
        tap("去安装");

        EXPECT_THAT(tracked(events + std::string("_show")), ElementsAre(Map()));
        EXPECT_THAT(tracked(events + std::string("_click")), ElementsAre(Map()));
        EXPECT_THAT(called("KVBaseUtility.gotoHomeScreen"), SizeIs(1));
        EXPECT_THAT(called(PIN), IsEmpty());
        EXPECT_FALSE(isClosed());
    }
}

}  // namespace
}  // namespace kovira
