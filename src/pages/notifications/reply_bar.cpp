/*
 * Shows the comment input for one notification at a time. `open` stores what is being answered,
 * `send` adds the text and posts it, and the dismissing keyboard closes the bar again.
 */
#include "pages/notifications/reply_bar.h"

#include <utility>

namespace kovira::notifications {
namespace {

constexpr const char* COMMENT_API = "/ext/kovira/feed/comment";

}  // namespace

ReplyBar::ReplyBar(Context& context, std::optional<int> maxLength) : context_(context) {
    if (maxLength) commentView_.setMaxLength(*maxLength);
}

View ReplyBar::build(std::function<void()> onDismiss) {
    // On iOS the bar is 90 high and leaves the list above it uncovered, and the page disables the
    // list meanwhile; elsewhere the bar fills its parent.
    return commentView_.size(MatchParent, context_.isIOS() ? 90 : MatchParent)
        .gravity(Bottom)
        .setOverlayViewColor(BLACK.withAlpha(0.4))
        .setResponderBackgroundColor(GROUND)
        .setTextViewBackgroundColor({43, 43, 43})
        .setSendCommentCallback([this](const std::string& text) { send(text); })
        .setBeginDismissKeyboardCallback([this, onDismiss = std::move(onDismiss)] {
            onDismiss();
            close();
        })
        .hidden();
}

void ReplyBar::open(const Map& record) {
    const Map user = record.map("user");
    const std::string notifyId = record.text("notifyId");
    // Opening notifications 7, 7 and 8 in turn clears the text at the first 7 and at 8, so a draft
    // for 7 survives its second opening.
    if (std::exchange(lastNotifyId_, notifyId) != notifyId) commentView_.setText("");
    commentView_.setPlaceholder("回复：" + user.text("name")).hidden(false).showKeyboard();
    replyData_ = {{"feedid", record.text("feedId")},
                  {"replyUser", user.text("userId")},
                  {"replyCommentId", record.text("contentId")}};
}

void ReplyBar::send(const std::string& content) {
    const Map params = Map{{"content", content}, {"pageSource", "notifyList"}}.putAll(replyData_);
    replyData_.removeAll();
    httpHelper_.doPost(ErrorToast::On, COMMENT_API, params, [this](const Reply& reply) {
        if (reply.ok()) context_.toast().show("回复成功");
    });
    commentView_.setText("");
    close();
}

void ReplyBar::close() {
    commentView_.hidden().dismissKeyboard();
}

}  // namespace kovira::notifications
