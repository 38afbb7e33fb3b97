/*
 * Builds the rows of the install guide for each method and finds the method's title. getDataList()
 * picks a builder by platform and key; the builder hands its path and its steps to stepTable(),
 * which adds the numbers and the screenshot addresses. Paths and titles come from findMethod(), so
 * the keys used here must be ones that it knows. The tables are built anew on each call and share
 * no state.
 */
#include "pages/guides/WidgetInstallContent/content_data.h"

#include <initializer_list>

#include "host/view/image.h"
#include "pages/guides/install_methods.h"
#include "runtime/nuv/collections/nuv_map.h"

namespace kovira::guides::widgetinstallcontent {
namespace {

// The file name is joined straight to this in stepTable(), so it must end in a slash.
constexpr const char* SCREENSHOT_FOLDER = "/s1/u/ggicigjjh/";

// The instructions that several methods share.
constexpr const char* HOLD = "在待机桌面，长按屏幕空白处";
// Unlike HOLD, this offers a pinch as well. HOLD serves the tables whose first step names a long
// press only.
constexpr const char* PINCH_OR_HOLD = "在待机桌面，双指捏合或长按屏幕空白处";
constexpr const char* SWIPE_MENU = "在屏幕下方的菜单中向左滑动";
constexpr const char* OPEN_PLUG_INS = "找到“插件”并点击";
constexpr const char* OPEN_MIUI_WIDGETS = "点击下方菜单中的“添加小部件”";
constexpr const char* OPEN_HUAWEI_WIDGETS = "点击屏幕下方菜单中的“窗口小工具”";
constexpr const char* PICK_APP = "找到“KoviraKovira”并点击";
// Scrolling and tapping in one step. Where a step of its own already says to scroll, as in
// getColor12DataList(), PICK_APP follows instead, so that the user is not told twice.
constexpr const char* SCROLL_TO_APP = "向下滑动，找到“KoviraKovira”并点击";
constexpr const char* CHOOSE_SIZE = "点击选择喜欢的小组件大小";
constexpr const char* TAP_OR_DRAG = "选择喜欢的小工具大小，点击或长按拖动到桌面";
constexpr const char* BACK_HOME = "返回桌面，小组件就添加好了";
constexpr const char* TAP_BLANK = "点击桌面空白处，小组件就添加好了";

struct Step {
    const char* instruction;
    const char* screenshot;
};

// The first row holds the path and no screenshot, and one row for each step follows, so six steps
// make seven rows.
ContentDataList stepTable(const std::string& path, std::initializer_list<Step> steps) {
    ContentDataList table{{.title = path}};
    int number = 0;
    for (const Step& step : steps) {
        // The number is raised before use, so the steps begin with "1.", "2." and so on. The
        // instructions must carry no number themselves, and a step put in the middle renumbers the
        // rest.
        table.add({std::to_string(++number) + "." + step.instruction, hostImage(SCREENSHOT_FOLDER) + step.screenshot});
    }
    return table;
}

// An unknown key makes value() throw, so a key has to be in the method list before a table here
// asks for it.
std::string pathOf(std::string_view key) {
    return std::string(findMethod(key).value().explain);
}

/// On this page the path has no space before its second ">".
std::string originPath() {
    std::string path = pathOf("Origin");
    // The match begins at the space, so erasing one character takes just that: "A > 点击下方菜单"
    // becomes "A> 点击下方菜单". If the wording in the method list changes and nothing matches, find()
    // returns npos and erase() throws std::out_of_range.
    return path.erase(path.find(" > 点击下方菜单"), 1);
}

ContentDataList getAndroidNormalDataList() {
    return stepTable(pathOf("android"), {{PINCH_OR_HOLD, "android_normal_1.png"},
                                         {"点击菜单中的“小工具”或“小组件”", "android_normal_2.png"},
                                         {"在搜索栏中输入“Kovira”", "android_normal_3.png"},
                                         {"在搜索结果中选择“KoviraKovira”", "android_normal_4.png"},
                                         {"选择喜欢的小组件大小，按住不放", "android_normal_5.png"},
                                         {"拖动到屏幕上再松手，小组件就添加好啦", "android_normal_6.png"}});
}

// Chosen by platform alone, as no key leads here. The last file name has another numeric prefix
// than the rest, so the names cannot be derived from the step number.
ContentDataList getIOSDataList() {
    return stepTable(pathOf("ios"), {{HOLD, "1675652770383-ios_1.png"},
                                     {"点击左上角“+”号", "1675652770383-ios_2.png"},
                                     {"在搜索栏中输入“Kovira”", "1675652770383-ios_3.png"},
                                     {"在搜索结果中选择“Kovira”", "1675652770383-ios_4.png"},
                                     {"点击“添加小组件”", "1675652770383-ios_5.png"},
                                     {"返回桌面，点击右上角的“完成”，小组件就添加好啦", "1675652770586-ios_6.png"}});
}

// Takes its path from originPath(), the only one that is altered before use.
ContentDataList getOriginDataList() {
    return stepTable(originPath(), {{PINCH_OR_HOLD, "origin_1.jpg"},
                                    {"点击下方菜单中的“原子组件”", "origin_2.jpg"},
                                    {SCROLL_TO_APP, "origin_3.jpg"},
                                    {"长按“KoviraKovira”的小组件", "origin_4.jpg"},
                                    {"把它拖动到桌面的空白位置", "origin_5.jpg"},
                                    {"松开手指，小组件就安装好了", "origin_6.jpg"}});
}

// The first step also opens the bottom menu, which the next step needs and HOLD does not mention.
ContentDataList getFuntouchOSDataList() {
    return stepTable(pathOf("FuntouchOS"), {{"在待机桌面，长按屏幕空白处，打开屏幕底部菜单", "funtouch_1.jpg"},
                                            {SWIPE_MENU, "funtouch_2.jpg"},
                                            {PICK_APP, "funtouch_3.jpg"},
                                            {CHOOSE_SIZE, "funtouch_4.jpg"},
                                            {BACK_HOME, "funtouch_5.jpg"}});
}

ContentDataList getColor12DataList() {
    return stepTable(pathOf("Color12"), {{HOLD, "color_12_1.jpg"},
                                         {"点击下方菜单中的“卡片”", "color_12_2.jpg"},
                                         {"进入卡片界面，向下滑动", "color_12_3.jpg"},
                                         {PICK_APP, "color_12_4.jpg"},
                                         {CHOOSE_SIZE, "color_12_5.jpg"},
                                         {BACK_HOME, "color_12_6.jpg"}});
}

// Steps 4 and 5 say separately what getRealMeDataList() says in one with SCROLL_TO_APP, so this
// table has seven steps and that one six.
ContentDataList getColor11DataList() {
    return stepTable(pathOf("Color11"), {{PINCH_OR_HOLD, "color_11_1.jpg"},
                                         {SWIPE_MENU, "color_11_2.jpg"},
                                         {OPEN_PLUG_INS, "color_11_3.jpg"},
                                         {"进入插件界面，向下滑动", "color_11_4.jpg"},
                                         {PICK_APP, "color_11_5.jpg"},
                                         {CHOOSE_SIZE, "color_11_6.jpg"},
                                         {BACK_HOME, "color_11_7.jpg"}});
}

ContentDataList getColor5DataList() {
    return stepTable(pathOf("Color5"), {{HOLD, "color_5_1.png"},
                                        {"点击下方菜单中的“桌面插件”", "color_5_2.png"},
                                        {"进入插件选择界面，向左滑动", "color_5_3.png"},
                                        {PICK_APP, "color_5_4.png"},
                                        {CHOOSE_SIZE, "color_5_5.png"},
                                        {BACK_HOME, "color_5_6.png"}});
}

ContentDataList getRealMeDataList() {
    return stepTable(pathOf("Realme"), {{PINCH_OR_HOLD, "realme_1.jpg"},
                                        {SWIPE_MENU, "realme_2.jpg"},
                                        {OPEN_PLUG_INS, "realme_3.jpg"},
                                        {SCROLL_TO_APP, "realme_4.jpg"},
                                        {CHOOSE_SIZE, "realme_5.jpg"},
                                        {"返回桌面，点击右上角“对号”，小组件就添加好了", "realme_6.jpg"}});
}

ContentDataList getMiui131DataList() {
    return stepTable(pathOf("miui_13_1"), {{PINCH_OR_HOLD, "miui_131_1.jpg"},
                                           {OPEN_MIUI_WIDGETS, "miui_131_2.jpg"},
                                           {"点击顶部的“搜索”", "miui_131_3.jpg"},
                                           {"输入“KoviraKovira”", "miui_131_4.jpg"},
                                           {"在搜索结果中点击“KoviraKovira”", "miui_131_5.jpg"},
                                           {CHOOSE_SIZE, "miui_131_6.jpg"},
                                           {"点击右上角“对号”按钮，小组件就安装好了", "miui_131_7.jpg"}});
}

// Starts from the app's own icon and not from the empty desktop, so neither HOLD nor PINCH_OR_HOLD
// fits, and four steps are enough.
ContentDataList getMiui132DataList() {
    return stepTable(pathOf("miui_13_2"), {{"在待机桌面长按“KoviraKovira”应用图标，点击“添加小部件”", "miui_132_1.jpg"},
                                           {"进入“支持小部件应用”界面，点击下方的“安卓小部件”", "miui_132_2.jpg"},
                                           {"向下滑动找到“KoviraKovira”，选择喜欢的部件大小", "miui_132_3.jpg"},
                                           {BACK_HOME, "miui_132_4.jpg"}});
}

// Steps 3 and 5 both scroll, but in different lists: the first leads to the "全部" button, the
// second to the app.
ContentDataList getMiui133DataList() {
    return stepTable(pathOf("miui_13_3"), {{PINCH_OR_HOLD, "miui_133_1.jpg"},
                                           {OPEN_MIUI_WIDGETS, "miui_133_2.jpg"},
                                           {"进入小部件界面，向下滑动", "miui_133_3.jpg"},
                                           {"找到“支持小部件应用”，点击“全部”按钮", "miui_133_4.jpg"},
                                           {"在应用列表中继续向下滑动", "miui_133_5.jpg"},
                                           {PICK_APP, "miui_133_6.jpg"},
                                           {CHOOSE_SIZE, "miui_133_7.jpg"},
                                           {BACK_HOME, "miui_133_8.jpg"}});
}

ContentDataList getMiui12DataList() {
    return stepTable(pathOf("miui_12"), {{PINCH_OR_HOLD, "miui_12_1.jpg"},
                                         {OPEN_MIUI_WIDGETS, "miui_12_2.jpg"},
                                         {SCROLL_TO_APP, "miui_12_3.jpg"},
                                         {CHOOSE_SIZE, "miui_12_4.jpg"},
                                         {BACK_HOME, "miui_12_5.jpg"}});
}

// Steps 7 and 8 split what TAP_BLANK says in one.
ContentDataList getHuaWei3DataList() {
    return stepTable(pathOf("HarmonyOS3"), {{PINCH_OR_HOLD, "harmony_3_1.jpg"},
                                            {"点击屏幕下方菜单中的“服务卡片”", "harmony_3_2.jpg"},
                                            {"向下滑动，找到“窗口小工具”并点击", "harmony_3_3.jpg"},
                                            {SCROLL_TO_APP, "harmony_3_4.jpg"},
                                            {"选择喜欢的小工具大小并长按", "harmony_3_5.jpg"},
                                            {"点击“添加到桌面”", "harmony_3_6.jpg"},
                                            {"返回桌面，点击桌面空白处", "harmony_3_7.jpg"},
                                            {"桌面退出编辑状态，小组件就添加好了", "harmony_3_8.jpg"}});
}

// Step 1 asks for a pinch only, so PINCH_OR_HOLD cannot stand in for it.
ContentDataList getHuaWei2DataList() {
    return stepTable(pathOf("HarmonyOS2"), {{"在待机桌面，双指捏合屏幕空白处", "hormony_2_1.jpg"},
                                            {OPEN_HUAWEI_WIDGETS, "hormony_2_2.jpg"},
                                            {"向左滑动，找到“KoviraKovira”并点击", "hormony_2_3.jpg"},
                                            {TAP_OR_DRAG, "hormony_2_4.jpg"},
                                            {TAP_BLANK, "hormony_2_5.jpg"}});
}

// The wording differs from getHuaWei2DataList() only in steps 1 and 3, but the path and the
// screenshots are this method's own.
ContentDataList getEMUI10DataList() {
    return stepTable(pathOf("EMUI10"), {{PINCH_OR_HOLD, "emui_10_1.jpg"},
                                        {OPEN_HUAWEI_WIDGETS, "emui_10_2.jpg"},
                                        {"进入窗口小工具菜单，向左滑动，找到“KoviraKovira”并点击", "emui_10_3.jpg"},
                                        {TAP_OR_DRAG, "emui_10_4.jpg"},
                                        {TAP_BLANK, "emui_10_5.jpg"}});
}

}  // namespace

ContentDataList getDataList(Platform platform, std::string_view type) {
    if (platform == Platform::IOS) return getIOSDataList();

    // Holds function pointers, so only the chosen table gets built. Each key must equal the one
    // that its builder looks up, or the steps would stand under another method's path.
    const nuv::NuvMap<std::string_view, ContentDataList (*)()> builders{
        {"Origin", getOriginDataList},     {"FuntouchOS", getFuntouchOSDataList}, {"Color12", getColor12DataList},
        {"Color11", getColor11DataList},   {"Color5", getColor5DataList},         {"Realme", getRealMeDataList},
        {"miui_13_1", getMiui131DataList}, {"miui_13_2", getMiui132DataList},     {"miui_13_3", getMiui133DataList},
        {"miui_12", getMiui12DataList},    {"HarmonyOS3", getHuaWei3DataList},    {"HarmonyOS2", getHuaWei2DataList},
        {"EMUI10", getEMUI10DataList},
    };
    // The last pair of brackets calls whichever builder was found. An empty key or "android" has
    // no entry and takes the fallback.
    return builders.get(type).value_or(getAndroidNormalDataList)();
}

std::string_view getTitle(Platform platform, std::string_view type) {
    // Only a view is returned, so the title's text has to outlast the local method.
    if (const std::optional<TypeData> method = findMethod(type)) return method->title;
    // Both of these keys must stay in the method list, or value() throws for a key that it does
    // not know.
    return findMethod(platform == Platform::IOS ? "ios" : "android").value().title;
}

}  // namespace kovira::guides::widgetinstallcontent
