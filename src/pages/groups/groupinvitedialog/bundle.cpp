#include "host/shell/bundle.h"

#include "pages/groups/groupinvitedialog/group_dialog.h"

namespace kovira::groups::groupinvitedialog {
namespace {

void mainGroupDialogPage(Context& context) {
    context.make<GroupDialog>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "groupinvitedialog",
        .id = 1003747,
        .version = "1.1.0",
        .entries = {{"indexNuv", "群友邀请", mainGroupDialogPage, Presentation::sheet(GroupDialog::WINDOW_HEIGHT)}},
    };
}

}  // namespace kovira::groups::groupinvitedialog
