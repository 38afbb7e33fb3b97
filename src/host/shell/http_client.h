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
class HttpClient {
public:
    using Completion = std::function<void(const HttpResult&)>;

    /// The base URL is the API host followed by `basePath`.
    explicit HttpClient(Context& context, std::string_view basePath = {});

    /// Joins base and path with exactly one "/". Completes once, later, even if the page has closed by then.
    void post(std::string_view path, const Map& params, Completion completion = {}) const;

private:
    Context& context_;
    std::string baseUrl_;
};

}  // namespace kovira
