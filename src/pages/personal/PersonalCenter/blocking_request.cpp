#include "pages/personal/PersonalCenter/blocking_request.h"

#include <utility>

namespace kovira::personal::personalcenter {

void BlockingRequest::send(Context& context, HttpClient::Completion onAnswer) const {
    auto answer = [&context, fallback = failureText, onAnswer = std::move(onAnswer)](const HttpResult& result) {
        if (!result.success) context.toast().show(failureMessage(result, fallback));
        onAnswer(result);
    };
    context.toast().showLoading();
    HttpClient(context).post(
        path, params, std::move(answer), [&context] { context.toast().endLoading(); }, NETWORK_ERROR);
}

}  // namespace kovira::personal::personalcenter
