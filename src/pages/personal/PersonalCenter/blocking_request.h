#pragma once

#include "pages/common/failure_message.h"
#include "pages/common/kit.h"

namespace kovira::personal::personalcenter {

/// A request under the loading indicator, which is all that keeps the user from sending it twice.
struct BlockingRequest {
    /// Calls back however the call ended, after the indicator has ended and a failure has been shown: the reply's
    /// `errmsg`, or `failureText` for a refusal without one and for a call without an answer.
    void send(Context& context, HttpClient::Completion onEnd) const;

    std::string path;
    Map params;
    /// Shown for a failure that brings no message, the call without an answer included.
    std::string failureText = NETWORK_FAULT;
};

}  // namespace kovira::personal::personalcenter
