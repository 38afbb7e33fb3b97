/*
 * Registers the two friend request pop-ups, one to answer a request and one to send it. Each entry
 * builds its page from the window's init map.
 */
#include "host/shell/bundle.h"

#include "pages/common/dimmed.h"
#include "pages/friends/requestdialog/accept_request_page.h"
#include "pages/friends/requestdialog/send_request_page.h"

namespace kovira::friends::requestdialog {
namespace {

void acceptMain(Context& context) {
    context.make<AcceptRequestpage>(context.window().extraInitMap()).onCreate();
}

void sendMain(Context& context) {
    context.make<SendRequestPage>(context.window().extraInitMap()).onCreate();
}

}  // namespace

// Only the send entry is wrapped in dimmed(): the accept page paints its own, nearly opaque
// ground.
Bundle bundle() {
    return {
        .folder = "requestdialog",
        .id = 1003607,
        .version = "2.1.0",
        .entries = {{"AcceptIndexNuv", "朋友申请", acceptMain, Presentation::dialog()},
                    {"SendIndexNuv", "通过口令添加朋友", dimmed(sendMain), Presentation::dialog()}},
    };
}

}  // namespace kovira::friends::requestdialog
