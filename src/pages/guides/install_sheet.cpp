/*
 * Shows a help sheet with a button at its foot that goes to the home screen. show() completes a
 * copy of `frame`, adds the button over the sheet, requests the widget unless on iOS, and tracks
 * the showing.
 */
#include "pages/guides/install_sheet.h"

#include "pages/guides/guide_button.h"
#include "runtime/nuv/interp.h"

namespace kovira::guides {
namespace {

constexpr double BUTTON_BOTTOM = 40;

// The handler keeps the event name as a string of its own, since it runs after show() has
// returned.
Label getConfirmBtn(Context& context, const std::string& clickEvent) {
    return guideButton("去安装").gravity(Bottom).marginBottom(BUTTON_BOTTOM).onTap([&context, clickEvent] {
        context.track(clickEvent);
        context.utility().gotoHomeScreen();
        nuv::println("Confirm");
    });
}

}  // namespace

void InstallSheet::show(Context& context, const List& list) const {
    HelpSheet sheet = frame;
    sheet.title = "添加Kovira小组件";
    // This keeps 60 + 40 = 100 free below the list, the button's height plus its margin, so that
    // the button does not cover the last row.
    sheet.listBottom = BUTTON_HEIGHT + BUTTON_BOTTOM;
    sheet.show(context, list);
    context.window().add(getConfirmBtn(context, std::string(clickEvent)));

    if (!context.isIOS()) context.utility().oneKeyInstallWidget();
    context.track(showEvent);
}

}  // namespace kovira::guides
