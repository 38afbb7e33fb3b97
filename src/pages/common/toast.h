#pragma once

#include <string_view>

#include "host/native/kv_toast.h"
#include "host/shell/context.h"
#include "host/shell/http_client.h"
#include "runtime/foundation/base_http_helper.h"

namespace kovira {

/// For a message of the server's, which may be empty.
inline void toastUnlessEmpty(Context& context, std::string_view message) {
    if (!message.empty()) context.toast().show(message);
}

/// What a request under the loading indicator settles with: the indicator ends, answered or not.
inline BaseHttpHelper::Settled endingLoading(Context& context) {
    return [&context] { context.toast().endLoading(); };
}

/// For pages that tell every reply, success included, through `getToast`: a refusal's message, or "网络异常" where it
/// brings none. A success never reads as a failure: it shows a message of its own, or nothing.
inline void toastReply(Context& context, const HttpResult& result) {
    toastUnlessEmpty(context, getToast(result.response, result.success ? "" : NETWORK_ERROR));
}

}  // namespace kovira
