/*
 * Connects the single picture card's window to its page. main builds the page before it subscribes
 * to updates, so that data meets views that are already laid out.
 */
#include "host/shell/bundle.h"

#include "pages/prompts/feedbanner2/banner_page.h"

namespace kovira::prompts::feedbanner2 {
namespace {

void main(Context& context) {
    auto& page = context.make<BannerPage>();
    page.build();
    context.window().onUpdateView([&page](const Map& data) { page.setData(data); });
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "feedbanner2",
        .id = 1004681,
        .version = "1.2.0",
        .entries = {{"index", "单图活动卡片", main, Presentation::card()}},
    };
}

}  // namespace kovira::prompts::feedbanner2
