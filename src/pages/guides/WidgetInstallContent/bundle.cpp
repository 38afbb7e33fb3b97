/*
 * Describes a bundle whose one entry opens MainPage as a sheet. The page takes the method to show
 * from the window's "type" parameter.
 */
#include "host/shell/bundle.h"

#include "pages/guides/WidgetInstallContent/main_page.h"

namespace kovira::guides::widgetinstallcontent {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "WidgetInstallContent",
        .id = 1003637,
        .version = "1.1.0",
        .entries = {{"indexNuv", "小组件安装步骤", main, Presentation::sheet()}},
    };
}

}  // namespace kovira::guides::widgetinstallcontent
