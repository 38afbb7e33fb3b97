/*
 * Describes the sheet that offers to make posts public: the entry's main makes a MainPage in the
 * context and creates it, and the route FeedPublicPage leads to that entry.
 */
#include "host/shell/bundle.h"

#include "pages/prompts/PublicFeedDialog/main_page.h"

namespace kovira::prompts::publicfeeddialog {
namespace {

void main(Context& context) {
    context.make<MainPage>().create();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "PublicFeedDialog",
        .id = 1003856,
        .version = "1.1.0",
        .entries = {{"indexNuv", "公开Kovira", main, Presentation::sheet(MainPage::HEIGHT)}},
        .routes = {{"FeedPublicPage", "indexNuv"}},
    };
}

}  // namespace kovira::prompts::publicfeeddialog
