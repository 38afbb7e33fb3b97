#pragma once

#include "host/native/kv_comment_view.h"
#include "pages/common/kit.h"
#include "pages/notifications/http_helper.h"

namespace kovira::notifications {

/// The input bar that answers a comment. It shows only with the keyboard, and keeps an unsent text until another
/// notification is answered.
class ReplyBar {
public:
    ReplyBar(Context& context, std::optional<int> maxLength);

    /// `onDismiss` is called whenever the keyboard begins to hide, also after a send.
    View build(std::function<void()> onDismiss);
    /// Starts a reply to the comment of this notification.
    void open(const Map& record);

private:
    void send(const std::string& content);
    void close();

    Context& context_;
    HttpHelper& httpHelper_ = context_.instance<HttpHelper>();
    KVCommentView commentView_{context_};

    /// The request's parameters that say what is being answered.
    Map replyData_;
    std::string lastNotifyId_;
};

}  // namespace kovira::notifications
