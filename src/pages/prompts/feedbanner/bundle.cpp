/*
 * Connects the activity card's window to a BannerPage. The views are built first; then each update
 * of the window refills them, and appearing or disappearing starts or stops the pictures' advance.
 */
#include "host/shell/bundle.h"

#include "pages/prompts/feedbanner/ads/banner_page.h"

namespace kovira::prompts::feedbanner {
namespace {

void main(Context& context) {
    auto& page = context.make<BannerPage>();
    page.build();
    // The handlers hold the page by reference, so it has to live as long as they can be called.
    context.window().onUpdateView([&page](const Map& data) { page.setData(data); });
    context.window().onAppear([&page] { page.viewAppear(); });
    context.window().onDisappear([&page] { page.viewDisappear(); });
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "feedbanner",
        .id = 1002947,
        .version = "1.2.0",
        .entries = {{"index", "活动卡片", main, Presentation::card()}},
    };
}

}  // namespace kovira::prompts::feedbanner
