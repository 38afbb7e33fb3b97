/*
 * Opens the settings page under various host configurations and checks its rows, the routes they
 * open, the two dots, the cache size and signing out. Configuration and cache size must be set
 * before the page opens. An event about a changed profile rebuilds the rows while the page stays
 * open, which several tests use to separate what lasts for one visit from what lasts beyond it.
 */
#include "host/view/node.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SEEN_FLAG = "HAS_SEE_CACHE_FUNCTION";
constexpr const char* PROFILE_CHANGED = "USER_INFORMATION_UPDATE_COMPLETE";
constexpr const char* READ_SIZE = "KVDiskManager.getCacheSize";

class SettingsHome : public PageTest {
protected:
    void openHome(const Map& extraInfo = {}) { openRoute({"KVPersonalSettingCenter", {{"extraInfo", extraInfo}}}); }

    void openWithCache(std::int64_t bytes) {
        // Captured by value, because the host calls this long after the function has returned.
        native().options().cacheSize = [bytes] { return bytes; };
        openHome();
    }

    void configure(int group, const Map& values) { native().options().configGroups[group] = values; }

    /// The dot is the view that follows the row's title.
    bool hasDot(std::string_view title) {
        // The sightings stay in a local so that the iterator found in them remains valid. The
        // title must be in view, since the result of the search is used unchecked.
        const auto sightings = driver().sightings();
        const auto label = std::ranges::find(sightings, title, &desktop::Sighting::name)->node;
        const auto& row = label->parent()->children();
        // The dot stays in the tree even when it is not shown, so its style decides and not its
        // presence.
        return !(*std::next(std::ranges::find(row, label)))->style().hidden;
    }
};

TEST_F(SettingsHome, EachPlatformHasItsOwnRows) {
    configure(47, {{"test_self_enable", "1"}});
    openHome();
    EXPECT_THAT(texts(),
                ElementsAre("设置", "编辑资料", "安装小组件", "通用设置", "用户协议", "隐私政策", "当前版本",
                            "3.2.0 build 20240601 desktop", "帮助与反馈", "清理缓存", "0MB", "注销", "退出登录"));
    // The same pull closes the page on iOS and leaves it open on Android.
    pullDown(300);
    EXPECT_EQ(topWindow(), "Home");

    startOn(Platform::Android);
    // The switch is on for both platforms, yet only Android shows the debug row.
    configure(47, {{"test_self_enable", "1"}});
    openHome();
    pullDown(300);
    wait(1);
    EXPECT_THAT(texts(),
                ElementsAre("设置", "编辑资料", "安装小组件", "小组件不更新?", "通用设置", "用户协议", "隐私政策",
                            "当前版本", "3.2.0", "帮助与反馈", "清理缓存", "0MB", "热重载调试", "注销", "退出登录"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SettingsHome, EachRowOpensItsRoute) {
    startOn(Platform::Android);
    configure(47, {{"test_self_enable", "1"}});
    // The empty privacy link leaves that row in place but without a destination, so tapping it
    // further down must keep this page on top.
    configure(44, {{"user_aggrement_url", "https://x/user"}, {"privacy_url", ""}});
    openHome();
    const std::vector<std::pair<const char*, Route>> rows{
        {"编辑资料", {"KVEditInformation", {{"source", "setting_page"}}}},
        {"安装小组件", {"InstallWidgetPage", {{"source", "setting_page"}}}},
        {"小组件不更新?", {"WidgetUpdatePage", {{"source", "zyl"}}}},
        {"用户协议", {"KVWKWebController", {{"url", "https://x/user"}}}},
        {"帮助与反馈", {"ProductRecommendationsPage", {{"source", "zyl"}}}},
        {"热重载调试", {"TEST_SELF_GO", {{"source", "zyl"}}}},
        {"通用设置",
         {"goto_zyl_page",
          {{"source", "NormalSettingListPage"},
           {"showType", "present"},
           {"pIndicator", "1"},
           {"url",
            "https://pages.kovira.example/fep/vaku/KoviraZylProject/PersonalCenter/v-/4.x/sources/"
            "generalSettingsIndexNuv.zyl?_bid=1003512"}}}},
    };
    for (const auto& [title, route] : rows) {
        tap(title);
        EXPECT_THAT(opened(route.pageName), ElementsAre(route.param));
        back();
    }
    tap("隐私政策");
    tap("当前版本");
    EXPECT_EQ(topWindow(), "PersonalCenter/personalCenterIndexNuv");
}

TEST_F(SettingsHome, ThePublicBetaNeedsItsSwitchAndALink) {
    // Each pair lacks one half: a switch without a link, then a link without the switch.
    for (const auto& [on, url] : {std::pair{"1", ""}, {"0", "https://x/beta"}}) {
        configure(17, {{"settingTestFlightSwitch", on}, {"settingTestFlightUrl", url}});
        openHome();
        EXPECT_FALSE(shows("参与公测"));
    }
    configure(17, {{"settingTestFlightSwitch", "1"}, {"settingTestFlightUrl", "https://x/beta"}});
    openHome();
    tap("参与公测");
    EXPECT_THAT(called("KVBaseUtility.sharedAppOpenUrl"), ElementsAre(Array{"https://x/beta"}));
    EXPECT_THAT(tracked("TestFlight"), ElementsAre(Map{{"type", "personalShow"}}));
}

TEST_F(SettingsHome, TheWidgetsDotGoesAtATapUntilTheRowsAreRebuilt) {
    openHome({{"widgetShowGuide", "1"}});
    EXPECT_TRUE(hasDot("安装小组件"));
    tap("安装小组件");
    back();
    EXPECT_FALSE(hasDot("安装小组件"));
    // Rebuilding the rows brings the dot back, because the parameter the page was opened with
    // still asks for it.
    post(PROFILE_CHANGED);
    EXPECT_TRUE(hasDot("安装小组件"));
}

TEST_F(SettingsHome, TheCacheSizeIsCutToOneDecimal) {
    // Sizes are cut, never rounded: 123'456'789 gives 123.4MB and not 123.5MB. Less than 1'000'000
    // bytes reads as 0MB, and GB begins one byte above 1'000'000'000, which itself is still
    // 1000.0MB.
    const std::vector<std::pair<std::int64_t, const char*>> sizes{
        {999'999, "0MB"},         {1'000'000, "1.0MB"},        {123'456'789, "123.4MB"},
        {999'999'999, "999.9MB"}, {1'000'000'000, "1000.0MB"}, {1'000'000'001, "1.0GB"},
        {2'560'000'000, "2.5GB"},
    };
    for (const auto& [bytes, text] : sizes) {
        openWithCache(bytes);
        EXPECT_TRUE(shows(text)) << text;
        back();
    }
}

TEST_F(SettingsHome, ALargeCacheGetsItsDotOnOneVisitOnly) {
    // A threshold that is no number falls back to 200, and "150.9" counts as 150, both in units of
    // 1'000'000 bytes. One byte less gives no dot and leaves the flag unset.
    for (const auto& [threshold, bytes] : {std::pair{"many", 200'000'000}, {"150.9", 150'000'000}}) {
        startOn(Platform::IOS);
        configure(102, {{"red_cache_size", threshold}});
        openWithCache(bytes - 1);
        EXPECT_FALSE(hasDot("清理缓存"));
        EXPECT_TRUE(native().deviceStore().get(SEEN_FLAG).isAbsent());

        openWithCache(bytes);
        // The flag is already stored by now, yet rebuilding the rows during the same visit must
        // keep the dot. Only the next visit loses it.
        post(PROFILE_CHANGED);
        EXPECT_TRUE(hasDot("清理缓存"));
        EXPECT_EQ(native().deviceStore().get(SEEN_FLAG), Value(true));

        openWithCache(bytes);
        EXPECT_FALSE(hasDot("清理缓存"));
    }
}

TEST_F(SettingsHome, ClearingEndsTheDotAndOutdatesASizeThatIsStillBeingRead) {
    openWithCache(300'000'000);
    native().delay(READ_SIZE, 1);
    // Starts a second, slow reading of the size, so the tap comes while the row still says
    // "计算中...".
    post(PROFILE_CHANGED);
    tap("清理缓存");
    wait(1);
    // The late reading of 300'000'000 must not replace the 0MB set by clearing.
    EXPECT_TRUE(shows("0MB"));
    EXPECT_THAT(toasts(), ElementsAre("清理缓存中"));
    EXPECT_THAT(tracked("clear_cache"), ElementsAre(Map{{"cache", "计算中..."}}));
    EXPECT_THAT(called("KVDiskManager.deleteCache"), SizeIs(1));

    // A reading begun after the clearing counts again, and the host still reports the old size.
    // Even that large size brings no dot back.
    post(PROFILE_CHANGED);
    wait(1);
    EXPECT_TRUE(shows("300.0MB"));
    EXPECT_FALSE(hasDot("清理缓存"));
}

TEST_F(SettingsHome, BothWaysOutSignOutOnlyOnceConfirmed) {
    for (const Platform platform : PLATFORMS) {
        // For signing out, the row and the confirming button share one text, so the second tap has
        // to reach the dialog and not the row behind it.
        for (const auto& [row, title, confirm] :
             {std::array{"退出登录", "确认退出登录吗?", "退出登录"}, {"注销", "注销账号", "确认注销"}}) {
            startOn(platform);
            openHome();
            tap(row);
            EXPECT_TRUE(shows(title));
            tap("取消");
            // Cancelling must keep the profile; only confirming removes it and leads to the launch
            // entry.
            EXPECT_TRUE(native().profile());

            tap(row);
            tap(confirm);
            EXPECT_FALSE(native().profile());
            EXPECT_EQ(topWindow(), desktop::StandIns::LAUNCH_ENTRY);
        }
    }
}

}  // namespace
}  // namespace kovira
