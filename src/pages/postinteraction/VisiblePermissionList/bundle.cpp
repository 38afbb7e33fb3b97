/*
 * Registers the list of who can see a post as a sheet with an indicator, and ties the page to its
 * window.
 */
#include "host/shell/bundle.h"

#include "pages/postinteraction/VisiblePermissionList/permission_list.h"
#include "runtime/nuv/interp.h"

namespace kovira::postinteraction::visiblepermissionlist {
namespace {

void permissionListMain(Context& context) {
    nuv::println("index permissionListMain");
    auto& page = context.make<PermissionList>();
    page.build();
    // The callback keeps a reference, so the page must live until the window has disappeared.
    context.window().onDisappear([&page] { page.viewDisappear(); });
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "VisiblePermissionList",
        .id = 1003430,
        .version = "1.0.0",
        .entries = {{"indexNuv", "谁可以看", permissionListMain, Presentation::sheet().withIndicator()}},
    };
}

}  // namespace kovira::postinteraction::visiblepermissionlist
