/*
 * Describes a bundle whose one entry opens MainPage as a sheet. The route InstallWidgetPage leads
 * to it too, and the publish guide's confirm button opens that.
 */
#include "host/shell/bundle.h"

#include "pages/guides/WidgetInstallType/main_page.h"

namespace kovira::guides::widgetinstalltype {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "WidgetInstallType",
        .id = 1003634,
        .version = "1.1.0",
        .entries = {{"indexNuv", "小组件安装方法", main, Presentation::sheet()}},
        .routes = {{"InstallWidgetPage", "indexNuv"}},
    };
}

}  // namespace kovira::guides::widgetinstalltype
