/*
 * Registers the page that asks for a request's message as a dialog, and routes send_friend_request
 * to it. The page reads its input from the window itself.
 */
#include "host/shell/bundle.h"

#include "pages/friends/sendrequest/send_reqeust_page.h"

namespace kovira::friends::sendrequest {
namespace {

void mainPage(Context& context) {
    context.make<SendReqeustPage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "sendrequest",
        .id = 1003851,
        .version = "1.2.0",
        .entries = {{"indexNuv", "填写申请理由", mainPage, Presentation::dialog()}},
        .routes = {{"send_friend_request", "indexNuv"}},
    };
}

}  // namespace kovira::friends::sendrequest
