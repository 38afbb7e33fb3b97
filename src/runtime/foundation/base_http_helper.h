#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/shell/http_client.h"

namespace kovira {

/// The message of a call that brought none of its own.
inline constexpr const char* NETWORK_ERROR = "网络异常";

/// A reply's envelope, with the defaults of what it lacked. A success never carries "网络异常": without a message of
/// its own, its message is empty.
struct Reply {
    /// The result code of a reply that has none.
    static constexpr std::int64_t NO_CODE = 404;

    bool ok() const { return code == 0; }
    /// The payload, if it is a map; else a new empty one.
    Map data() const { return payload.asMap().value_or(Map()); }

    std::int64_t code = NO_CODE;
    std::string message;
    Value payload;
};

/// Whether the API client itself shows the message of a failed request.
enum class ErrorToast { Off, On };

/// The API client: posts to a path on the API host and reads the reply's envelope.
///
/// A call without an answer shows the error toast, if asked, and reaches no callback: it changes nothing that an answer
/// would. What must be released however the call ended goes into `Settled`, which runs first.
class BaseHttpHelper {
public:
    /// Hears a reply that arrived: a success or a refusal.
    using Callback = std::function<void(const Reply&)>;
    using Settled = HttpClient::Settled;

    /// Which messages an error toast shows.
    enum class ToastRule { UnlessEmpty, Always };

    explicit BaseHttpHelper(Context& context, ToastRule toastRule = ToastRule::UnlessEmpty);

    /// Ends once, after the toast.
    void doPost(ErrorToast errToast, std::string_view url, const Map& params, Callback onAnswer = {},
                Settled onSettled = {}) const;

private:
    static HttpClient initHttp(Context& context);
    static Value getData(const Map& response);

    Context& context_;
    ToastRule toastRule_;
    HttpClient httpClient_;
};

/// What to tell the user about a response, for pages that post through `HttpClient` themselves: the server's `errmsg`,
/// unless the result code is missing or negative. A success without a message gives "", never the fallback.
std::string getToast(const Map& response, std::string_view fallback = NETWORK_ERROR);

}  // namespace kovira
