#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

class Context;

/// How a post ended.
struct HttpResult {
    /// The reply's payload, or a new empty map.
    Map data() const { return response.map("data"); }

    /// True only for a reply whose result code is 0.
    bool success = false;
    /// False after a dropped connection, a time-out, or a body that is too large or not a JSON object.
    bool hasResponse = false;
    /// The whole reply, also when it is a refusal; empty when there is none.
    Map response;
    /// After a failure, the message under both `em` and `errmsg`.
    Map error;
};

/// Posts to the API host.
///
/// Every post ends exactly once, on the UI thread, whether an answer came or not. A call without an answer (a dropped
/// connection, a time-out, a body that cannot be read) ends with no response, the success flag false and "网络异常"
/// in the error map, and the page's completion runs its own failure path for it.
class HttpClient {
public:
    /// Hears how the call ended: a success, a refusal, or no answer at all.
    using Completion = std::function<void(const HttpResult&)>;

    /// The base URL is the API host followed by `basePath`.
    explicit HttpClient(Context& context, std::string_view basePath = {});

    /// Joins base and path with exactly one "/". Ends once, later, even if the page has closed by then.
    void post(std::string_view path, const Map& params, Completion onEnd = {}) const;

private:
    Context& context_;
    std::string baseUrl_;
};

}  // namespace kovira
