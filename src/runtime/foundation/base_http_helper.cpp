#include "runtime/foundation/base_http_helper.h"

#include "host/native/kv_toast.h"
#include "host/shell/context.h"

namespace kovira {

BaseHttpHelper::BaseHttpHelper(Context& context, ToastRule toastRule)
    : context_(context), toastRule_(toastRule), httpClient_(initHttp(context)) {}

HttpClient BaseHttpHelper::initHttp(Context& context) {
    return HttpClient(context);
}

Value BaseHttpHelper::getData(const Map& response) {
    return response.has("data") ? response.get("data") : Map();
}

void BaseHttpHelper::doPost(ErrorToast errToast, std::string_view url, const Map& params, Callback callback) const {
    // A request may outlive its client, so the completion holds nothing of it.
    auto complete = [&context = context_, rule = toastRule_, errToast,
                     callback = std::move(callback)](const HttpResult& result) {
        const Reply reply{
            .code = result.response.integer("ec", Reply::NO_CODE),
            .message = result.response.text("em", NETWORK_ERROR),
            .payload = getData(result.response),
            .hasResponse = result.hasResponse,
        };
        const bool isWorthShowing = rule == ToastRule::Always || !reply.message.empty();
        if (!reply.ok() && errToast == ErrorToast::On && isWorthShowing) context.toast().show(reply.message);
        if (callback) callback(reply);
    };
    httpClient_.post(url, params, std::move(complete));
}

std::string getToast(const Map& response, std::string_view fallback) {
    return response.integer("errcode", -1) < 0 ? std::string(fallback) : response.text("errmsg", fallback);
}

}  // namespace kovira
