/*
 * Describes a bundle with one entry, indexNuv, presented as a page; starting it makes a CreatePage
 * in the context and builds it.
 */
#include "host/shell/bundle.h"

#include "pages/groups/creategroup/create_page.h"

namespace kovira::groups::creategroup {
namespace {

void main(Context& context) {
    context.make<CreatePage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "creategroup",
        .id = 1004340,
        .version = "1.1.0",
        .entries = {{"indexNuv", "创建聊天室", main, Presentation::page()}},
    };
}

}  // namespace kovira::groups::creategroup
