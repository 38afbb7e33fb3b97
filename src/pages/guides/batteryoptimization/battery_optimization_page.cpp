/*
 * Puts up a dialog that asks the user to let the app run in the background. The confirm button
 * opens the system's battery setting and closes the page, while cancel closes it and opens
 * nothing.
 */
#include "pages/guides/batteryoptimization/battery_optimization_page.h"

#include "pages/guides/common_dialog_view.h"
#include "runtime/nuv/interp.h"

namespace kovira::guides::batteryoptimization {

void BatteryOptimizationPage::build() {
    context_.window().add(dialogView());
}

View BatteryOptimizationPage::dialogView() {
    return CommonDialogView(context_)
        .image(hostImage("/s1/u/bcajcjihj/icon_invite_friend.png"))
        .title("小组件实时更新设置")
        .subTitle("选择「允许」Kovira在后台运行可保证小组件实时更新")
        .conform("去设置", [this] { openSetting(); })
        .cancel("取消", [this] { cancel(); })
        .build();
}

void BatteryOptimizationPage::openSetting() {
    nuv::println("去设置");
    context_.navigator().open({"SysBatteryOptimization", Map()});
    // CommonDialogView does not close the page on a button tap, so this handler has to.
    context_.navigator().close(Animation::None);
}

void BatteryOptimizationPage::cancel() {
    context_.navigator().close(Animation::None);
    nuv::println("取消");
}

}  // namespace kovira::guides::batteryoptimization
