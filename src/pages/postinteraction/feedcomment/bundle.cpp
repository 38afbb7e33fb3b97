/*
 * Describes the feedcomment bundle to the host: its single entry, indexNuv, is presented as a
 * sheet with an indicator and builds a MainPage from the context.
 */
#include "host/shell/bundle.h"

#include "pages/postinteraction/feedcomment/page/main_page.h"

namespace kovira::postinteraction::feedcomment {
namespace {

void mainCommentPage(Context& context) {
    context.make<MainPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "feedcomment",
        .id = BUNDLE_ID,
        .version = "3.3.0",
        .entries = {{"indexNuv", "评论和喜欢", mainCommentPage, Presentation::sheet().withIndicator()}},
    };
}

}  // namespace kovira::postinteraction::feedcomment
