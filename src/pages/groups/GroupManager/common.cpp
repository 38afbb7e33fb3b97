/*
 * Runs a room's changing requests behind a loading indicator, and builds the title bar with its
 * closing cross.
 */
#include "pages/groups/GroupManager/common.h"

#include "pages/common/app_images.h"
#include "pages/common/title_bar.h"

namespace kovira::groups::groupmanager {

void RoomAction::post(Context& context, const Map& params, const Completion& completion) const {
    context.toast().showLoading();
    // The action is copied into the callback, since the reply may come after the original is gone.
    HttpClient(context, BASE_PATH).post(path, params, [&context, action = *this, completion](const HttpResult& result) {
        context.toast().endLoading();
        // The server's own message wins, on success as on failure. The action's text is used only
        // if "em" is empty.
        std::string message = result.response.text("em");
        if (message.empty()) message = result.success ? action.successText : action.failureText;
        completion(result.success, message);
    });
}

View navView(Context& context, std::string_view title) {
    return TitleBar(context, title).leading(barCloseIcon(), 45, [&context] { context.navigator().close(); });
}

}  // namespace kovira::groups::groupmanager
