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
/// Each bundle's copy of the client meets a call without an answer in one of two ways, chosen where the copy is made.
/// `NoAnswer::Silent`: the error toast shows, if asked, and no callback runs, so that nothing changes that an answer
/// would. `NoAnswer::CallsBack`: the call counts as a reply without any of its fields (code 404, "网络异常", an empty
/// payload), which is toasted like any failure and handed to the callback. Either way `Settled` runs first, for what
/// must be released however the call ended.
class BaseHttpHelper {
public:
    /// Hears a reply: a success or a refusal, and with `NoAnswer::CallsBack` a call without an answer too.
    using Callback = std::function<void(const Reply&)>;
    /// Runs once when the call has ended, answered or not, and before the callback.
    using Settled = std::function<void()>;

    /// Which messages an error toast shows.
    enum class ToastRule { UnlessEmpty, Always };
    /// Whether a call without an answer reaches the callback.
    enum class NoAnswer { Silent, CallsBack };

    explicit BaseHttpHelper(Context& context, ToastRule toastRule = ToastRule::UnlessEmpty,
                            NoAnswer noAnswer = NoAnswer::Silent);
    BaseHttpHelper(Context& context, NoAnswer noAnswer) : BaseHttpHelper(context, ToastRule::UnlessEmpty, noAnswer) {}

    /// Ends once, after the toast.
    void doPost(ErrorToast errToast, std::string_view url, const Map& params, Callback onAnswer = {},
                Settled onSettled = {}) const;

private:
    static HttpClient initHttp(Context& context);
    static Value getData(const Map& response);

    Context& context_;
    ToastRule toastRule_;
    NoAnswer noAnswer_;
    HttpClient httpClient_;
};

/// What to tell the user about a response, for pages that post through `HttpClient` themselves: the server's `errmsg`,
/// or the fallback where there is none or `errcode` is missing or negative. It reads no success flag: a page that tells
/// successes too gives them an empty fallback (`toastReply`).
std::string getToast(const Map& response, std::string_view fallback = NETWORK_ERROR);

}  // namespace kovira
