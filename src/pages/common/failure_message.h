#pragma once

#include <string>
#include <string_view>

#include "host/shell/http_client.h"

namespace kovira {

inline constexpr const char* NETWORK_FAULT = "网络错误";

/// What to tell the user about a failed request: the reply's `errmsg`, unless there is none or it is empty.
inline std::string failureMessage(const HttpResult& result, std::string_view fallback = NETWORK_FAULT) {
    const std::string message = result.response.text("errmsg");
    return message.empty() ? std::string(fallback) : message;
}

}  // namespace kovira
