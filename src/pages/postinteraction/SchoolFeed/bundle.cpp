/*
 * Registers the school feed under the entry "index". Opening it creates an EmptyPage, which puts a
 * maintenance placeholder in the window and loads nothing.
 */
#include "host/shell/bundle.h"

#include "pages/postinteraction/SchoolFeed/empty_page.h"

namespace kovira::postinteraction::schoolfeed {
namespace {

void shoolListMain(Context& context) {
    context.make<EmptyPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "SchoolFeed",
        .id = 1003428,
        .version = "8.2.0",
        .entries = {{"index", "校园动态（维护中）", shoolListMain, Presentation::page()}},
    };
}

}  // namespace kovira::postinteraction::schoolfeed
