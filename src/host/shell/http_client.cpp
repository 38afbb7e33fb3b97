#include "host/shell/http_client.h"

#include <optional>
#include <utility>

#include "host/shell/context.h"
#include "host/shell/http_transport.h"
#include "host/value/json.h"

namespace kovira {
namespace {

constexpr const char* NETWORK_ERROR = "网络异常";

std::string join(std::string_view base, std::string_view path) {
    while (base.ends_with('/')) {
        base.remove_suffix(1);
    }
    while (path.starts_with('/')) {
        path.remove_prefix(1);
    }
    return std::string(base).append("/").append(path);
}

Map errorOf(const std::string& message) {
    return {{"em", message}, {"errmsg", message}};
}

/// Empty for a reply without a message, so that a page's own default holds.
Map errorIn(const Map& reply) {
    const std::string message = reply.text("em");
    if (!message.empty()) return errorOf(message);
    if (const auto other = reply.get("errmsg").asText()) return errorOf(*other);
    return reply.get("em").asText() ? errorOf(message) : Map();
}

HttpResult resultOf(const std::optional<Map>& reply) {
    if (!reply) return {.error = errorOf(NETWORK_ERROR)};

    // `ec` decides wherever the reply has one, read as a whole number as the API clients read it: 0.5, "0" or a number
    // past 64 bits is no success, whatever `errcode` says.
    const Value code = reply->has("ec") ? reply->get("ec") : reply->get("errcode");
    const bool success = code.asInteger() == 0;
    return {.success = success, .hasResponse = true, .response = *reply, .error = success ? Map() : errorIn(*reply)};
}

}  // namespace

HttpClient::HttpClient(Context& context, std::string_view basePath)
    : context_(context), baseUrl_(join(context.addresses().apiHost, basePath)) {}

void HttpClient::post(std::string_view path, const Map& params, Completion onEnd) const {
    auto complete = [page = context_.lease(), onEnd = std::move(onEnd)](const std::optional<Map>& reply) {
        // The completion runs while the page's runtime is leased, so the context is there.
        if (onEnd) page->run([&] { onEnd(resultOf(reply)); });
    };
    context_.transport().postAndRead(join(baseUrl_, path), toJson(params), std::move(complete));
}

}  // namespace kovira
