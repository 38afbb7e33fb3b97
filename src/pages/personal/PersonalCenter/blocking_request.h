#pragma once

#include "pages/common/failure_message.h"
#include "pages/common/kit.h"

namespace kovira::personal::personalcenter {

/// A request under the loading indicator, which is all that keeps the user from sending it twice.
struct BlockingRequest {
    /// Calls back for a reply that arrived, after the indicator has ended and a failure has been shown. A call
    /// without an answer ends the indicator and says "网络异常".
    void send(Context& context, HttpClient::Completion onAnswer) const;

    std::string path;
    Map params;
    /// Shown for a failure that brings no message.
    std::string failureText = NETWORK_FAULT;
};

}  // namespace kovira::personal::personalcenter
