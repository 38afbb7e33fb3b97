/*
 * Describes the bundle to the host; its single entry opens as a page and builds an `AddGroupPage`
 * made through the context.
 */
#include "host/shell/bundle.h"

#include "pages/groups/addgroup/add_group_page.h"

namespace kovira::groups::addgroup {
namespace {

void main(Context& context) {
    context.make<AddGroupPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "addgroup",
        .id = 1004192,
        .version = "2.2.0",
        .entries = {{"indexNuv", "加入聊天室", main, Presentation::page()}},
    };
}

}  // namespace kovira::groups::addgroup
