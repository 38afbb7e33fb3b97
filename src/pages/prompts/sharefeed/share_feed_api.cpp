/*
 * Sends the page's post to a chosen chat. The post's id comes from the window's initial map. A
 * loading toast covers the wait; once the answer is there, a toast tells the result and the
 * caller's callback runs last.
 */
#include "pages/prompts/sharefeed/share_feed_api.h"

#include "pages/common/toast.h"

namespace kovira::prompts::sharefeed {

std::string ShareFeedApi::feedId() const {
    return context_.window().extraInitMap().text("feedId");
}

void ShareFeedApi::request(const std::string& remoteId, const std::string& type,
                           std::function<void(bool success)> callback) {
    // The server calls the chat a group, also when it is with one friend.
    const Map params{{"feedId", feedId()}, {"groupId", remoteId}, {"type", type}};
    context_.toast().showLoading();
    // The answer's handler holds this object's address, so the object has to outlive the request.
    HttpClient(context_, BASE_PATH)
        .post("group/shareFeed", params, [this, callback = std::move(callback)](const HttpResult& result) {
            context_.toast().endLoading();
            const std::string message = result.response.text("em");
            const char* fallback = result.success ? "分享成功" : NETWORK_ERROR;
            // The server's message takes precedence, on success too.
            context_.toast().show(message.empty() ? fallback : message);
            callback(result.success);
        });
}

}  // namespace kovira::prompts::sharefeed
