#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kovira {

/// What carries the posts of `HttpClient`.
class HttpTransport {
public:
    /// The reply's body, or nothing if none came.
    using Completion = std::function<void(std::optional<std::string> body)>;

    virtual ~HttpTransport() = default;

    /// Sends JSON, never twice. Calls back later, once, as a task of the scheduler.
    virtual void post(const std::string& url, std::string body, Completion completion) = 0;
};

}  // namespace kovira
