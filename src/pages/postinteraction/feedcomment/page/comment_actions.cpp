/*
 * Builds the action sheet for one comment and carries out what is picked. Reply goes back to the
 * caller through its callbacks, while copy, report and delete are done here. Delete calls back
 * only after the server agrees, so the caller can then drop the row.
 */
#include "pages/postinteraction/feedcomment/page/comment_actions.h"

#include <utility>

#include "host/native/clipboard.h"
#include "host/native/kv_alert.h"
#include "pages/common/signed_in_user.h"

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr const char* DELETE_COMMENT_API = "/ext2/kovira/feed/comment/delete";
constexpr const char* REPORT_COMMENT_API = "/ext2/kovira/feed/comment/report";

}  // namespace

CommentActions::CommentActions(Context& context, std::string feedId, std::string feedOwner)
    : context_(context), feedId_(std::move(feedId)), feedOwner_(std::move(feedOwner)) {}

// The post's owner sees both delete and report on another's comment, but only delete on their own.
// Other users can delete just their own comments and report the rest.
void CommentActions::showAlert(const Map& comment, const Callbacks& callbacks) {
    const SignedInUser me = signedInUser(context_);
    const Map user = comment.map("user");
    const std::string id = comment.text("commentId");
    const bool isOwn = me.is(user.text("userId"));

    KVAlert alert(context_);
    alert.setAlert(user.text("name") + ":" + comment.text("substrContent"), "", AlertStyle::Sheet);
    // The keyboard rises only once the action sheet has gone.
    alert.addAction("回复", ActionStyle::Default, [this, callbacks] { context_.after(0.1, callbacks.onReply); });
    // Copies originContent, whereas the sheet's title shows substrContent.
    alert.addAction("复制", ActionStyle::Default, [this, comment] { copy(comment.text("originContent")); });
    if (isOwn || me.is(feedOwner_)) {
        // The action runs after this method has returned, so it captures the id and callbacks by
        // value.
        alert.addAction("删除", ActionStyle::Destructive,
                        [this, id, callbacks] { deleteByCommentId(id, callbacks.onDeleted); });
    }
    if (!isOwn) alert.addAction("举报", ActionStyle::Destructive, [this, id] { report(id); });
    alert.addAction("取消", ActionStyle::Cancel).show();
}

void CommentActions::copy(const std::string& text) {
    context_.native().clipboard().setText(text);
    context_.toast().show("已复制");
}

void CommentActions::report(const std::string& commentId) {
    httpClient_.post(REPORT_COMMENT_API, {{"feedId", feedId_}, {"commentId", commentId}},
                     [this](const HttpResult& result) {
                         context_.toast().show(result.success ? "已举报" : getToast(result.response));
                     });
}

void CommentActions::deleteByCommentId(const std::string& commentId, std::function<void()> onDeleted) {
    httpClient_.post(DELETE_COMMENT_API, {{"commentId", commentId}, {"feedId", feedId_}},
                     [this, onDeleted = std::move(onDeleted)](const HttpResult& result) {
                         // On failure onDeleted is not called, and the comment stays in the
                         // caller's list.
                         if (!result.success) return context_.toast().show(getToast(result.response));
                         onDeleted();
                     });
}

}  // namespace kovira::postinteraction::feedcomment
