/*
 * Describes the sheet for sharing a post to a chat; its main makes a ShareFeedPage in the context
 * and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/prompts/sharefeed/share_feed_page.h"

namespace kovira::prompts::sharefeed {
namespace {

void main(Context& context) {
    context.make<ShareFeedPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "sharefeed",
        .id = 1004350,
        .version = "1.1.0",
        .entries = {{"index", "分享到聊天", main, Presentation::sheet()}},
    };
}

}  // namespace kovira::prompts::sharefeed
