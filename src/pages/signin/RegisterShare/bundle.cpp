/*
 * Registers the invite step as a bundle with one entry and one route. The guide arrives as JSON
 * text in a route parameter, and MainPage reads it from the window's extraInitMap.
 */
#include "host/shell/bundle.h"

#include "pages/signin/RegisterShare/main_page.h"
#include "pages/signin/register_flow.h"

namespace kovira::signin::registershare {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

PageInput guideAsInitMap(const Map& param) {
    // Text that does not parse gives an empty map, so the page opens without a guide.
    return {.extraInitMap = parseMap(param.text(KEY_SHARE_DATA)).value_or(Map())};
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "RegisterShare",
        .id = MainPage::BUNDLE_ID,
        .version = "1.0.0",
        .entries = {{"indexNuv", "注册后邀请朋友", main}},
        .routes = {{REGISTER_SHARE_ROUTE, "indexNuv", guideAsInitMap}},
    };
}

}  // namespace kovira::signin::registershare
