#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/value/value.h"

namespace kovira {

/// What carries the posts of `HttpClient`.
class HttpTransport {
public:
    /// The reply's body, or nothing if none came.
    using Completion = std::function<void(std::optional<std::string> body)>;
    /// The reply's body read as JSON, or nothing if none came or it is not a JSON object.
    using ReadCompletion = std::function<void(std::optional<Map> reply)>;

    virtual ~HttpTransport() = default;

    /// Sends JSON, never twice. Calls back later, once, as a task of the scheduler.
    virtual void post(const std::string& url, std::string body, Completion completion) = 0;
    /// Posts, and reads the reply. Here the reading is the completion's task; a transport may read a reply elsewhere,
    /// so that a large one does not hold up the UI thread.
    virtual void postAndRead(const std::string& url, std::string body, ReadCompletion completion);
};

}  // namespace kovira
