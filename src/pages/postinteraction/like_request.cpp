#include "pages/postinteraction/like_request.h"

#include <utility>

namespace kovira::postinteraction {

LikeRequest::LikeRequest(Context& context, std::string_view path, std::string_view feedId, std::string_view pageSource)
    : context_(context),
      path_(path),
      params_{{"transmit", ""}, {"count", 20}, {"feedId", feedId}, {"pageSource", pageSource}} {}

void LikeRequest::post(std::function<void(const Result&)> callback) {
    if (std::exchange(isInFlight_, true)) return;
    httpClient_.post(path_, params_, [this, callback = std::move(callback)](const HttpResult& result) {
        // Released first, so that the callback may ask for the next page at once.
        isInFlight_ = false;
        const std::int64_t code = result.response.integer("errcode", Reply::NO_CODE);
        if (result.success && code == 0) return callback({code, result.success, result.data()});
        // A call without an answer has no reply, and so no message of its own.
        context_.toast().show(result.response.text("errmsg", NETWORK_ERROR));
        callback({code, result.success, std::nullopt});
    });
}

void LikeRequest::advance(const Map& page) {
    params_.put("transmit", page.text("transmit"));
    remain_ = page.integer("remain") == 1;
}

}  // namespace kovira::postinteraction
