/*
 * Wraps the caller's callback so that the loading indicator ends before anything else happens.
 */
#include "pages/personal/PersonalCenter/blocking_request.h"

#include <utility>

namespace kovira::personal::personalcenter {

void BlockingRequest::send(Context& context, HttpClient::Completion onEnd) const {
    // Copies the text instead of capturing `this`, since a caller may pass a temporary request
    // that is gone before the reply.
    auto end = [&context, fallback = failureText, onEnd = std::move(onEnd)](const HttpResult& result) {
        context.toast().endLoading();
        if (!result.success) context.toast().show(failureMessage(result, fallback));
        onEnd(result);
    };
    context.toast().showLoading();
    HttpClient(context).post(path, params, std::move(end));
}

}  // namespace kovira::personal::personalcenter
