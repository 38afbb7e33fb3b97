#pragma once

#include "pages/common/kit.h"

namespace kovira::prompts::sharefeed {

inline constexpr const char* BASE_PATH = "/ext2/kovira/";
/// Posted once the post has been shared.
inline constexpr const char* SHARE_FEED_PAGE_CLOSE = "ShareFeedPageClose";

/// Shares the post that the page was opened for. Used through `Context::instance`.
class ShareFeedApi {
public:
    explicit ShareFeedApi(Context& context) : context_(context) {}

    std::string feedId() const;
    /// Tells the user how it went, and then the caller.
    void request(const std::string& remoteId, const std::string& type, std::function<void(bool success)> callback);

private:
    Context& context_;
};

}  // namespace kovira::prompts::sharefeed
