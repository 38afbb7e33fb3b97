#pragma once

#include <cstdint>

#include "pages/common/kit.h"

namespace kovira::postinteraction {

/// Which page of likes a request asks for.
enum class RequestMode { Refresh, LoadMore };

/// Asks for a post's likes, twenty at a time and one request at a time.
class LikeRequest {
public:
    struct Result {
        std::int64_t code;
        /// The HTTP client's own success flag, which reads `ec` before `errcode`; the data needs `errcode` 0 as well.
        bool success;
        /// Absent after a failure, whose message has been shown.
        std::optional<Map> data;
    };

    LikeRequest(Context& context, std::string_view path, std::string_view feedId, std::string_view pageSource);

    /// Does nothing while another request is in flight. `callback` hears how the call ended, and may ask again at
    /// once: a success brings the page's data; a refusal, or a call without an answer (code 404), none, and its
    /// message, "网络异常" when it has none, has been shown.
    void post(std::function<void(const Result&)> callback);
    /// Takes the cursor of the page that has just come.
    void advance(const Map& page);
    bool hasMore() const { return remain_; }

private:
    Context& context_;
    HttpClient httpClient_{context_};
    std::string path_;
    Map params_;
    bool remain_ = false;
    bool isInFlight_ = false;
};

}  // namespace kovira::postinteraction
