#include "runtime/foundation/base_http_helper.h"

#include "host/native/kv_toast.h"
#include "host/shell/context.h"

namespace kovira {

BaseHttpHelper::BaseHttpHelper(Context& context, ToastRule toastRule, NoAnswer noAnswer)
    : context_(context), toastRule_(toastRule), noAnswer_(noAnswer), httpClient_(initHttp(context)) {}

HttpClient BaseHttpHelper::initHttp(Context& context) {
    return HttpClient(context);
}

Value BaseHttpHelper::getData(const Map& response) {
    return response.has("data") ? response.get("data") : Map();
}

void BaseHttpHelper::doPost(ErrorToast errToast, std::string_view url, const Map& params, Callback onAnswer,
                            Settled onSettled) const {
    // A request may outlive its client, so the completion holds nothing of it.
    auto complete = [&context = context_, rule = toastRule_, noAnswer = noAnswer_, errToast,
                     onAnswer = std::move(onAnswer), onSettled = std::move(onSettled)](const HttpResult& result) {
        const std::int64_t code = result.response.integer("ec", Reply::NO_CODE);
        const Reply reply{
            .code = code,
            .message = result.response.text("em", code == 0 ? "" : NETWORK_ERROR),
            .payload = getData(result.response),
        };
        const bool isWorthShowing = rule == ToastRule::Always || !reply.message.empty();
        if (!reply.ok() && errToast == ErrorToast::On && isWorthShowing) context.toast().show(reply.message);
        if (onSettled) onSettled();
        if (onAnswer && (result.hasResponse || noAnswer == NoAnswer::CallsBack)) onAnswer(reply);
    };
    httpClient_.post(url, params, std::move(complete));
}

std::string getToast(const Map& response, std::string_view fallback) {
    // Reads `errcode` alone: a reply whose `ec` is 0 may still carry a refusal there. Whether a reply is a success is
    // the caller's to say (`toastReply`). The code counts by its sign, whole or not.
    if (response.number("errcode", -1) < 0) return std::string(fallback);
    return response.text("errmsg", fallback);
}

}  // namespace kovira
