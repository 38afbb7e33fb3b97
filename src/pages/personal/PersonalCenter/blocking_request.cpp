#include "pages/personal/PersonalCenter/blocking_request.h"

#include <utility>

namespace kovira::personal::personalcenter {

void BlockingRequest::send(Context& context, HttpClient::Completion completion) const {
    auto complete = [&context, fallback = failureText, completion = std::move(completion)](const HttpResult& result) {
        context.toast().endLoading();
        if (!result.success) context.toast().show(failureMessage(result, fallback));
        completion(result);
    };
    context.toast().showLoading();
    HttpClient(context).post(path, params, std::move(complete));
}

}  // namespace kovira::personal::personalcenter
