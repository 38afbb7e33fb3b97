/*
 * Describes a sheet with a fixed height of 300 and a single entry, whose main makes the MainPage
 * in the context and builds it at once.
 */
#include "host/shell/bundle.h"

#include "pages/prompts/SchoolPublishGuideAlert/main_page.h"

namespace kovira::prompts::schoolpublishguidealert {
namespace {

void main(Context& context) {
    context.make<MainPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "SchoolPublishGuideAlert",
        .id = 1003820,
        .version = "1.1.0",
        .entries = {{"indexNuv", "发送给同学引导", main, Presentation::sheet(300)}},
    };
}

}  // namespace kovira::prompts::schoolpublishguidealert
