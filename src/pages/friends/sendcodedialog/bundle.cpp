/*
 * Registers the invite sheet at the height its page is laid out for, and routes
 * InviteAlertViewController to it with the route's parameters as the init map.
 */
#include "host/shell/bundle.h"

#include "pages/friends/sendcodedialog/send_code_page.h"

namespace kovira::friends::sendcodedialog {
namespace {

void mainSendCodePage(Context& context) {
    context.make<SendCodePage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "sendcodedialog",
        .id = 1003689,
        .version = "2.1.0",
        .entries = {{"indexNuv", "邀请朋友", mainSendCodePage, Presentation::sheet(SendCodePage::HEIGHT)}},
        .routes = {{"InviteAlertViewController", "indexNuv", PageInput::asInitMap}},
    };
}

}  // namespace kovira::friends::sendcodedialog
