/*
 * Sends the activity's posts with a common failure toast, and opens the invite sheet.
 */
#include "pages/activities/props/common.h"

namespace kovira::activities::props {

void postOrToast(Context& context, std::string_view path, const Map& params, HttpClient::Completion completion) {
    HttpClient(context, "/ext2/kovira/")
        .post(path, params, [&context, completion = std::move(completion)](const HttpResult& result) {
            // The fallback covers a reply without `em`; an `em` that is there but empty shows
            // nothing. `completion` runs on both outcomes, so it must check for success itself.
            if (!result.success) toastUnlessEmpty(context, result.response.text("em", NETWORK_ERROR));
            completion(result);
        });
}

void gotoSendCodePage(Context& context, std::string_view logSource) {
    context.navigator().open({"InviteAlertViewController", {{"logSource", logSource}}});
}

}  // namespace kovira::activities::props
