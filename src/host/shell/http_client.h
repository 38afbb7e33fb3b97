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
/// A call without an answer (a dropped connection, a time-out, a body that cannot be read) is met as if nothing had
/// arrived: it reaches no completion, so that no list is emptied, no page closed and nothing stored because of it.
/// What a page must release however the call ended, such as its in-flight mark or the loading indicator, it releases
/// in `Settled`.
class HttpClient {
public:
    /// Hears a reply that arrived: a success or a refusal.
    using Completion = std::function<void(const HttpResult&)>;
    /// Runs once when the call has ended, answered or not, and before the completion.
    using Settled = std::function<void()>;

    /// The base URL is the API host followed by `basePath`.
    explicit HttpClient(Context& context, std::string_view basePath = {});

    /// Joins base and path with exactly one "/". Ends once, later, even if the page has closed by then. A page that
    /// tells the user of every failed call names in `noAnswerToast` what a call without an answer says.
    void post(std::string_view path, const Map& params, Completion onAnswer = {}, Settled onSettled = {},
              std::string_view noAnswerToast = {}) const;
    /// Ends once with whatever happened, a call without an answer too: for a client that reads the envelope itself.
    void exchange(std::string_view path, const Map& params, Completion onEnd) const;

private:
    Context& context_;
    std::string baseUrl_;
};

}  // namespace kovira
