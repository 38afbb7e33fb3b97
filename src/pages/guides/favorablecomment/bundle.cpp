/*
 * Offers the rating prompt to the shell as a single dialog entry, whose function constructs the
 * page on the given context and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/guides/favorablecomment/favorable_comment_page.h"

namespace kovira::guides::favorablecomment {
namespace {

void main(Context& context) {
    context.make<FavorableCommentPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "favorablecomment",
        .id = 1003645,
        .version = "1.1.0",
        .entries = {{"indexNuv", "好评提示", main, Presentation::dialog()}},
    };
}

}  // namespace kovira::guides::favorablecomment
