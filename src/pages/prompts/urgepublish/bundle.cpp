#include "host/shell/bundle.h"

#include "pages/prompts/urgepublish/urge_publish_page.h"

namespace kovira::prompts::urgepublish {
namespace {

void main(Context& context) {
    context.make<UrgePublishPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "urgepublish",
        .id = 1004305,
        .version = "1.2.0",
        .entries = {{"indexNuv", "催朋友更新", main, Presentation::sheet()}},
    };
}

}  // namespace kovira::prompts::urgepublish
