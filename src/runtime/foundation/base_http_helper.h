#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/shell/http_client.h"

namespace kovira {

/// The message of a call that brought none of its own.
inline constexpr const char* NETWORK_ERROR = "网络异常";

/// A reply's envelope, with the defaults of what it lacked.
struct Reply {
    /// The result code of a call that brought none.
    static constexpr std::int64_t NO_CODE = 404;

    bool ok() const { return code == 0; }
    /// The payload, if it is a map; else a new empty one.
    Map data() const { return payload.asMap().value_or(Map()); }

    std::int64_t code = NO_CODE;
    std::string message;
    Value payload;
    /// False when the server was not reached, or what it sent could not be read.
    bool hasResponse = false;
};

/// Whether the API client itself shows the message of a failed request.
enum class ErrorToast { Off, On };

/// The API client: posts to a path on the API host and reads the reply's envelope.
class BaseHttpHelper {
public:
    using Callback = std::function<void(const Reply&)>;

    /// Which messages an error toast shows.
    enum class ToastRule { UnlessEmpty, Always };

    explicit BaseHttpHelper(Context& context, ToastRule toastRule = ToastRule::UnlessEmpty);

    /// Calls back once, whatever happens, and after the toast.
    void doPost(ErrorToast errToast, std::string_view url, const Map& params, Callback callback = {}) const;

private:
    static HttpClient initHttp(Context& context);
    static Value getData(const Map& response);

    Context& context_;
    ToastRule toastRule_;
    HttpClient httpClient_;
};

/// What to tell the user about a response, for pages that post through `HttpClient` themselves: the server's `errmsg`,
/// unless the result code is missing or negative.
std::string getToast(const Map& response, std::string_view fallback = NETWORK_ERROR);

}  // namespace kovira
