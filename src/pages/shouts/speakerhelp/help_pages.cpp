/*
 * Builds two help sheets from fixed lists of steps and a closing hint. Each page shows its sheet,
 * arranges for an event when the window is destroyed, and reports the page view.
 */
#include "pages/shouts/speakerhelp/help_pages.h"

#include "pages/common/help_sheet/help_list.h"
#include "pages/common/help_sheet/help_sheet.h"
#include "pages/shouts/sub_close.h"
#include "runtime/foundation/event_envelope.h"

namespace kovira::shouts::speakerhelp {
namespace {

nuv::NuvList<BaseData> getDataList() {
    return {
        StepData{"第一步：开启自动收听喊话消息权限", "请在首页-设置-通用设置-喊话消息设置中开启"},
        StepData{"第二步：APP需在后台运行", "想要锁屏听到喊话，请不要在后台关闭Kovira"},
        StepData{"第三步：适当调高系统音量", "音量过低可能导致听不到"},
        ExplainData{"提示：喊话只会自动播放1次，仍不能正常收到喊话，请尝试重启APP试一试"},
    };
}

nuv::NuvList<BaseData> getUnlockData() {
    // The arrow step carries its target as text, so the route is built here and flattened by
    // toText().
    const Route feedback{"ProductRecommendationsPage", {{"source", "zyl"}}};
    return {
        StepData{"方案一：设置桌面小组件立即解锁", "点击【设置组件立即接收】查看安装教程"},
        StepData{"方案二：等待倒计时结束", "倒计时结束后，朋友Kovira将会自动解锁"},
        StepDataArrow{"方案三：无法设置桌面小组件？", "点击去反馈", feedback.toText()},
        ExplainData{"提示：若安装组件后仍不能正常查看，请尝试重启手机"},
    };
}

void addViewDisAppearCallBack(Context& context) {
    // The callback holds the context by reference, so the context must still be alive when the
    // window is destroyed.
    context.window().onDestroy([&context] { postEvent(context, SHOUT_FEED_SUB_CLOSE, NATIVE); });
}

}  // namespace

void HelpPage::create(Context& context) {
    HelpSheet().show(context, helpList(context, getDataList()));
    addViewDisAppearCallBack(context);
    context.track("audio_help_pageshow");
}

void UnlockFriendKoviraPage::create(Context& context) {
    HelpSheet{.title = "如何解锁朋友的Kovira"}.show(context, helpList(context, getUnlockData()));
    addViewDisAppearCallBack(context);
    context.track("unlock_friend_kovira_pageshow");
}

}  // namespace kovira::shouts::speakerhelp
