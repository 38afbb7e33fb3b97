/*
 * Builds the settings home from a fixed table of rows, which the init methods then fill in or
 * shorten by platform, app config and URL parameters. The list reads listData_ through its
 * callbacks, and a tap goes through select to a page, a link, a confirmation or the clearing of
 * the cache. When the user's information has been updated, the table is built anew. The cache size
 * comes later through a callback, and cacheRevision_ decides whether it still counts.
 */
#include "pages/personal/PersonalCenter/personalCenter/kv_personal_center.h"

#include <algorithm>
#include <cmath>

#include "host/native/kv_app_config.h"
#include "host/native/kv_disk_manager.h"
#include "pages/common/agreements.h"
#include "pages/common/cache_dot.h"
#include "pages/common/event_names.h"
#include "pages/personal/PersonalCenter/entries.h"
#include "pages/personal/PersonalCenter/personalCenter/cells.h"
#include "pages/personal/PersonalCenter/personalCenter/confirmations.h"

namespace kovira::personal::personalcenter::home {
namespace {

constexpr const char* NORMAL_CELL = "normal";
constexpr const char* LINE_CELL = "line";
constexpr const char* SETTING_SOURCE = "setting_page";

constexpr int PUBLIC_BETA_GROUP = 17;
constexpr int DEVELOPER_GROUP = 47;

constexpr std::int64_t GIGABYTE = 1000 * MEGABYTE;

// Gives the full table at each call, so rows removed earlier are there again before the init
// methods decide anew. Apart from Line, a type must stand here only once, because rowOf finds a
// row by its type.
std::vector<SettingsRow> builtInRows() {
    using enum CellType;
    return {
        {EditInformation, "编辑资料", "/s1/u/iddjijdbh/icon_userName@3x.png"},
        {Line},
        {InstallWidget, "安装小组件", "/s1/u/iddjijdbh/icon_installWidget@3x.png"},
        {WidgetNotUpdate, "小组件不更新?", "/s1/u/iddjijdbh/widget_noUpdate.png"},
        {NormalSetting, "通用设置", "/s1/u/iddjijdbh/icon_normalSetting@3x.png"},
        {UserAggrement, "用户协议", "/s1/u/iddjijdbh/icon_userAggrement@3x.png"},
        {Privacy, "隐私政策", "/s1/u/iddjijdbh/icon_privacy@3x.png"},
        {Version, "当前版本", "/s1/u/iddjijdbh/icon_version@3x.png"},
        {TestFlight, "参与公测", "/s1/u/iddjijdbh/icon_testFlight@3x.png"},
        {ProductRecommendations, "帮助与反馈", "/s1/u/iddjijdbh/icon_help@3x.png"},
        {ClearCache, "清理缓存", "/s1/u/hfbahhidf/icon_delete@3x.png", "计算中..."},
        {Line},
        {ZylDebug, "热重载调试"},
        {ClearAlert, "注销", "/s1/u/iddjijdbh/icon_clearAccount@3x.png"},
        {LogOutAction, "退出登录", "/s1/u/iddjijdbh/icon_logout@3x.png"},
    };
}

/// With one decimal, which is cut off and not rounded.
std::string cacheSizeText(std::int64_t bytes) {
    // Without this, half a megabyte would read "0.5MB".
    if (bytes < MEGABYTE) return "0MB";
    // Exactly one GIGABYTE is not yet large and reads "1000.0MB". Above it the unit changes: 2.57
    // GIGABYTE holds 25 whole tenths, which gives "2.5GB".
    const bool isLarge = bytes > GIGABYTE;
    const std::int64_t tenths = bytes / ((isLarge ? GIGABYTE : MEGABYTE) / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + (isLarge ? "GB" : "MB");
}

}  // namespace

KVPersonalCenter::KVPersonalCenter(Context& context)
    : context_(context), hasSeen_(context.utility().getSystemBoolean(HAS_SEE_CACHE_FUNCTION, false)) {}

void KVPersonalCenter::build() {
    initData();
    initListAdapter();
    context_.window().add(settingsSheet(context_, "设置", listView_));
    onEvent(context_, USER_INFORMATION_UPDATE_COMPLETE, [this] { reloadData(); });
}

void KVPersonalCenter::initListAdapter() {
    // The list counts rows from 1 and the vector from 0, hence row - 1 throughout. The reuse id
    // must be one of the two names registered below, so that a separator never gets a normal cell.
    listView_.rowCount([this] { return static_cast<int>(listData_.size()); })
        .reuseId([this](int row) { return listData_.at(row - 1).cellType == CellType::Line ? LINE_CELL : NORMAL_CELL; })
        .cell<KVNormalCell>(NORMAL_CELL, [this](KVNormalCell& cell, int row) { cell.setData(listData_.at(row - 1)); })
        .cell<KVLineCell>(LINE_CELL, [](KVLineCell&, int) {})
        .onSelect([this](int row) { select(listData_.at(row - 1)); });
}

void KVPersonalCenter::reloadData() {
    initData();
    listView_.reload();
}

// The table must come first, as the other steps edit its rows. A rebuild also puts the cache row
// back to its placeholder until a new size arrives.
void KVPersonalCenter::initData() {
    listData_ = builtInRows();
    initWidget();
    initAppVersion();
    initAppCache();
    initTestFlight();
    initZylDebug();
}

void KVPersonalCenter::initWidget() {
    rowOf(CellType::InstallWidget).showGuide = context_.window().urlParams().text("widgetShowGuide") == "1";
    if (context_.isIOS()) removeRow(CellType::WidgetNotUpdate);
}

void KVPersonalCenter::initAppVersion() {
    const Map info = context_.utility().appVersionInfo();
    std::string version = info.text("appVersion");
    // With version "5.0", build date "B" and channel "C", iOS shows "5.0 build B C" and other
    // platforms show "5.0".
    if (context_.isIOS()) version += " build " + info.text("buildDate") + " " + info.text("channelVersion");
    rowOf(CellType::Version).subtitle = version;
}

void KVPersonalCenter::initAppCache() {
    // Each read takes the next number and keeps it. If a reload starts read 2 while read 1 is
    // still running, the answer to read 1 finds 1 != 2 and is dropped.
    context_.native().diskManager().getCacheSize([this, revision = ++cacheRevision_](std::int64_t bytes) {
        if (revision == cacheRevision_) showCacheSize(bytes);
    });
}

void KVPersonalCenter::initTestFlight() {
    const std::string url = appConfig("settingTestFlightUrl", PUBLIC_BETA_GROUP);
    // The row needs both a link and a switch set to "1". The function returns here because rowOf
    // below must not look for a row that is gone.
    if (url.empty() || appConfig("settingTestFlightSwitch", PUBLIC_BETA_GROUP) != "1") {
        return removeRow(CellType::TestFlight);
    }
    SettingsRow& row = rowOf(CellType::TestFlight);
    row.title = appConfig("settingTestFlightTitle", PUBLIC_BETA_GROUP, row.title);
    row.urlStr = url;
    context_.track("TestFlight", {{"type", "personalShow"}});
}

void KVPersonalCenter::initZylDebug() {
    // The two platforms have separate switches for this row. Any value but "1" removes it.
    const char* key = context_.isIOS() ? "hotreload_enable" : "test_self_enable";
    if (appConfig(key, DEVELOPER_GROUP) != "1") removeRow(CellType::ZylDebug);
}

void KVPersonalCenter::showCacheSize(std::int64_t bytes) {
    SettingsRow& row = rowOf(CellType::ClearCache);
    row.subtitle = cacheSizeText(bytes);
    // The limit loses its decimals but the size keeps them: with a limit of 100.7, a cache of
    // 100.2 MEGABYTE shows the dot and one of 99.9 does not.
    row.showGuide = !hasSeen_ && static_cast<double>(bytes) / MEGABYTE >= std::trunc(showRedCacheSize(context_));
    // Saves the flag but leaves hasSeen_ as it is, so that a reload of this same page can still
    // show the dot.
    if (row.showGuide) context_.utility().saveSystemBoolean(HAS_SEE_CACHE_FUNCTION, true);
    listView_.reload();
}

// The row is a reference into listData_, so nothing called from here may rebuild or shorten the
// list and then use it again. Version and Line do nothing when tapped.
void KVPersonalCenter::select(const SettingsRow& row) {
    using enum CellType;
    switch (row.cellType) {
        case EditInformation: return gotoPagePage("KVEditInformation", SETTING_SOURCE);
        case InstallWidget: return showInstallWidget();
        case WidgetNotUpdate: return gotoPagePage("WidgetUpdatePage");
        case NormalSetting: return presentEntry(context_, GROUPS_ENTRY, {{"source", "NormalSettingListPage"}});
        case UserAggrement: return gotoWeb(userAgreementUrl(context_));
        case Privacy: return gotoWeb(privacyPolicyUrl(context_));
        case TestFlight: return context_.utility().sharedAppOpenUrl(row.urlStr);
        case ProductRecommendations: return gotoPagePage("ProductRecommendationsPage");
        case ClearCache: return showClearCache();
        case ZylDebug: return gotoPagePage(context_.isIOS() ? "HotReloadDebugPage" : "TEST_SELF_GO");
        case ClearAlert: return showClearAlert(context_);
        case LogOutAction: return logOutActionSheet(context_);
        case Version:
        case Line: return;
    }
}

void KVPersonalCenter::showInstallWidget() {
    gotoPagePage("InstallWidgetPage", SETTING_SOURCE);
    // Opening the page settles the hint, so the dot goes. This row is not removed on any platform,
    // which rowOf relies on.
    rowOf(CellType::InstallWidget).showGuide = false;
    listView_.reload();
}

void KVPersonalCenter::showClearCache() {
    context_.toast().show("清理缓存中");
    // Reports the size as the row shows it, so it has to run before the callback below turns that
    // into "0MB". If no size has come yet, the placeholder is reported.
    context_.track("clear_cache", {{"cache", rowOf(CellType::ClearCache).subtitle}});
    context_.native().diskManager().deleteCache([this] {
        // Outdates a size read that is still running, whose answer would otherwise put the old
        // size back over "0MB".
        ++cacheRevision_;
        // Must precede showCacheSize: with a limit below 1, even a size of 0 would reach it and
        // bring the dot back.
        hasSeen_ = true;
        showCacheSize(0);
    });
}

void KVPersonalCenter::gotoPagePage(const std::string& pageName, std::string_view source) {
    context_.navigator().open({pageName, {{"source", source}}}, Animation::BottomToTop);
}

void KVPersonalCenter::gotoWeb(const std::string& url) {
    if (!url.empty()) context_.navigator().open({"KVWKWebController", {{"url", url}}}, Animation::BottomToTop);
}

// The result of find is not checked, so a type without a row is undefined behaviour. The reference
// holds only until listData_ is rebuilt or a row is removed.
SettingsRow& KVPersonalCenter::rowOf(CellType cellType) {
    return *std::ranges::find(listData_, cellType, &SettingsRow::cellType);
}

// Does nothing if no row has the type.
void KVPersonalCenter::removeRow(CellType cellType) {
    std::erase_if(listData_, [cellType](const SettingsRow& row) { return row.cellType == cellType; });
}

std::string KVPersonalCenter::appConfig(std::string_view key, int group, std::string_view fallback) const {
    return context_.native().appConfig().getAppConfigWithMark(group).text(key, fallback);
}

}  // namespace kovira::personal::personalcenter::home
