/*
 * Holds the texts of the widget install methods for iOS and for the families of Android phones,
 * with a lookup by key. The getters build a new list on every call, but the texts in it are views
 * of string literals and stay valid for the whole run. The methods page picks one family's list,
 * while findMethod() searches through them all.
 */
#include "pages/guides/install_methods.h"

namespace kovira::guides {

// The pieces of an `explain` are adjacent literals that join into one string with nothing between
// them, so a space wanted at a break has to stand inside one of the pieces.
TypeDataList getIOSDataList() {
    return {
        {"ios", "iOS手机小组件安装方法",
         "待机桌面 > 长按屏幕空白界面 > 点击左上角“+”号 > 在搜索栏中输入“Kovira”> 选择Kovira >"
         " 点击“添加小组件”> 返回桌面点击右上角的“完成”小组件就添加好啦"},
    };
}

// The methods page tells phones apart by brand and not by system version, so both systems are
// listed and the user picks by the title.
TypeDataList getVivoDataList() {
    return {
        {"Origin", "Origin OS系统机型小组件安装方法",
         "待机桌面 > 双指捏合或长按空白界面 > 点击下方菜单中的“原子组件” > 下滑找到KoviraKovira >"
         "长按“Kovirakovira”拖动到桌面  > 小组件就安装好了"},
        {"FuntouchOS", "FuntouchOS系统机型小组件安装方法",
         "待机桌面 > 长按屏幕空白界面，打开屏幕底部菜单 > 左滑找到“KoviraKovira” > 点击选择喜欢的小组件大小 >"
         " 返回桌面小组件就添加好了"},
    };
}

TypeDataList getOppoDataList() {
    return {
        {"Color12", "ColorOS V12以上系统机型小组件安装方法",
         "待机桌面 > 长按屏幕空白界面 > 点击下方菜单中的“卡片” > 进入卡片界面，向下滑动找到“KoviraKovira” >"
         " 点击选择喜欢的小组件大小 > 返回桌面小组件就添加好了"},
        {"Color11", "ColorOS V11系统机型小组件安装方法",
         "待机桌面 > 双指捏合或长按屏幕空白界面，打开桌面下方菜单 > 向左滑动，找到“插件”并点击 >"
         " 进入插件界面，向下滑动找到“KoviraKovira” > 点击选择喜欢的小组件大小 > 返回桌面小组件就添加好了"},
        {"Color5", "ColorOS V5以下系统机型小组件安装方法",
         "待机桌面 > 长按屏幕空白界面 > 点击下方菜单中的“桌面插件” > 进入插件选择界面 >"
         " 向左滑动找到“KoviraKovira”> 选择喜欢的组件大小并点击 > 返回到桌面小组件就添加好了"},
    };
}

TypeDataList getMiuiDataList() {
    return {
        {"miui_13_1", "Miui13以上系统机型小组件安装方法一",
         "待机桌面 > 双指捏合或长按屏幕空白界面 > 点击下方菜单中的“添加小部件” > 点击“搜索”>"
         " 输入 “KoviraKovira” > 点击选择喜欢的小组件大小 > 返回桌面小组件就添加好了"},
        {"miui_13_2", "Miui13以上系统机型小组件安装方法二",
         "待机桌面 > 找到“KoviraKovira”应用 > 长按“KoviraKovira”应用图标 > 点击“添加小部件” >"
         " 进入“支持小部件应用”界面，并点击界面下方“安卓小部件”>"
         " 向下滑动找到“KoviraKovira”，选择喜欢的部件大小 > 返回到桌面，小组件就添加好了"},
        {"miui_13_3", "Miui13以上系统机型小组件安装方法三",
         "待机桌面 > 双指捏合或长按屏幕空白界面 > 点击下方菜单中的“添加小部件”>"
         " 向下滑动，找到“支持小部件应用”，并点击“全部”按钮 > 点击选择喜欢的小组件大小 >"
         " 返回桌面小组件就添加好了"},
        {"miui_12", "Miui12以下系统机型小组件安装方法",
         "待机桌面 > 双指捏合或长按屏幕空白界面 > 点击下方菜单中的“添加小部件”> 向下滑动找到“KoviraKovira”>"
         " 选择喜欢的部件大小 > 返回桌面小组件就添加好了"},
    };
}

// Honor phones get this list too, just as Redmi phones get the Xiaomi one.
TypeDataList getHuaWeiDataList() {
    return {
        {"HarmonyOS3", "HarmonyOS3.0系统机型小组件安装方法",
         "待机桌面 > 双指捏合或长按屏幕空白界面 > 点击屏幕下方菜单中的“服务卡片”>"
         " 向下滑动找到“窗口小工具”并点击 > 向下滑动，找到“KoviraKovira”> 选择喜欢的小工具大小并长按 >"
         " 点击“添加到桌面” >  返回到桌面，点击桌面空白处，小组件就添加好了"},
        {"HarmonyOS2", "HarmonyOS2.0系统机型小组件安装方法",
         "待机桌面 > 双指捏合屏幕空白界面 > 点击屏幕下方菜单中的“窗口小工具”> 向左滑动找到找到“KoviraKovira”>"
         " 选择喜欢的小工具大小点击或长按拖动到桌面 >点击桌面空白处，小组件就添加好了"},
        {"EMUI10", "EMUI10系统机型小组件安装方法",
         "待机桌面 > 双指捏合或长按屏幕空白界面> 点击屏幕下方菜单中的“窗口小工具”>"
         " 进入窗口小工具菜单，向左滑动找到找到“KoviraKovira”> 选择喜欢的小工具大小点击或长按拖动到桌面 >"
         "点击桌面空白处，小组件就添加好了"},
    };
}

TypeDataList getRealMeDataList() {
    return {
        {"Realme", "Realme真我手机小组件安装方法",
         "待机桌面 > 双指捏合或长按屏幕空白界面 > 进入下方菜单界面 > 左滑找到“插件”并点击进入插件菜单页 >"
         "  向下滑动找到“KoviraKovira”， 并点击选择喜欢的插件大小 > 返回桌面，点击右上角“对号”小组件就添加好了"},
    };
}

TypeDataList getAndroidNormalDataList() {
    return {
        {"android", "安卓通用机型小组件安装方法",
         "待机桌面 > 长按或双指捏合屏幕空白界面 > 点击菜单中的“小工具或小组件” > 在搜索栏中输入“Kovira”>"
         " 选择“KoviraKovira” > 选择喜欢的小组件大小，按住并拖动到屏幕，小组件就添加好啦"},
    };
}

// The first match in the order of the families wins, so a key must be unique across all of them.
// The key "miui_12", for instance, passes the iOS, vivo and oppo lists and then matches the fourth
// Miui entry. An unknown key gives nullopt.
std::optional<TypeData> findMethod(std::string_view key) {
    for (const auto getFamily : {getIOSDataList, getVivoDataList, getOppoDataList, getMiuiDataList, getHuaWeiDataList,
                                 getRealMeDataList, getAndroidNormalDataList}) {
        for (const TypeData& method : getFamily()) {
            // The returned copy outlives the temporary list, because its views point to literals.
            if (method.key == key) return method;
        }
    }
    return std::nullopt;
}

}  // namespace kovira::guides
