/*
 * Describes a bundle whose one entry opens MainPage as a sheet. The sheet takes its height from
 * MainPage::HEIGHT, so that is the place to change it.
 */
#include "host/shell/bundle.h"

#include "pages/guides/PublishWidgetGuide/main_page.h"

namespace kovira::guides::publishwidgetguide {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "PublishWidgetGuide",
        .id = 1003627,
        .version = "1.1.0",
        .entries = {{"indexNuv", "发布成功引导", main, Presentation::sheet(MainPage::HEIGHT)}},
    };
}

}  // namespace kovira::guides::publishwidgetguide
