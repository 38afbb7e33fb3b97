#include "host/shell/bundle.h"

#include "pages/common/dimmed.h"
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
        // A dialog, so that the sheet's own place on the screen holds on every platform.
        .entries = {{"indexNuv", "群友邀请", dimmed(mainGroupDialogPage), Presentation::dialog()}},
    };
}

}  // namespace kovira::groups::groupinvitedialog
