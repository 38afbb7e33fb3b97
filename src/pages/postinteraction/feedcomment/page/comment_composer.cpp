/*
 * Runs the input bar through two modes: a comment on the post, or a reply while replyCommentData_
 * is set. The keyboard callbacks drive the state: hiding the keyboard during a reply saves its
 * text as the single draft and returns the bar to commenting. Sending picks its target from the
 * same field, and the reply code decides whether the bar is cleared and which callback the page
 * gets.
 */
#include "pages/postinteraction/feedcomment/page/comment_composer.h"

#include <utility>

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr const char* COMMENT_API = "/ext/kovira/feed/comment";
constexpr const char* PLACEHOLDER = "发布评论";
constexpr int LOCAL_COMMENT_CODE = 4019;

}  // namespace

CommentComposer::CommentComposer(Context& context, std::string feedId, std::string pageSource)
    : context_(context), feedId_(std::move(feedId)), pageSource_(std::move(pageSource)) {}

View CommentComposer::buildComment(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    if (context_.isIOS()) feedCommentView_.setOverlayViewColor({10, 10, 10, 0.4});
    return feedCommentView_.size(MatchParent, context_.isIOS() ? 90 : MatchParent)
        .gravity(Bottom)
        .setMaxLength(50)
        .setPlaceholder(PLACEHOLDER)
        .setTextViewBackgroundColor({43, 43, 43})
        .setOriginBackgroundColor({1, 1, 1})
        .setResponderBackgroundColor(GROUND)
        .setHasSendAutoDismiss(false)
        .setSendCommentCallback([this](const std::string& text) { comment(text); })
        .setBeginDismissKeyboardCallback([this] { setKeyboardShown(false); })
        .setBeginShowKeyboardCallback([this] { setKeyboardShown(true); });
}

bool CommentComposer::tryDismissKeyboard() {
    // The flag is not cleared here; the view's callback does that through setKeyboardShown once
    // the keyboard begins to hide.
    if (!isShowingKeyboard_) return false;
    feedCommentView_.dismissKeyboard();
    return true;
}

void CommentComposer::reply(const Map& commentData, const List& list, const View& anchor) {
    if (commentData.integer("canReply") != 1) return;
    replyCommentData_ = commentData;
    // If a reply to comment 7 was left at "hi", answering 7 again restores "hi", while answering 8
    // starts blank.
    feedCommentView_.setText(commentDraft_.commentId == commentData.text("commentId") ? commentDraft_.draftText : "")
        .setPlaceholder("回复:" + commentData.map("user").text("name"))
        .moveComment(list, anchor);
}

void CommentComposer::setKeyboardShown(bool isShown) {
    // Only a reply becomes a draft. A comment on the post stays in the bar.
    if (!isShown && replyCommentData_) {
        // Must come before leaveReply, which clears both the target and the text read here.
        commentDraft_ = {replyCommentData_->text("commentId"), feedCommentView_.getText()};
        leaveReply();
    }
    isShowingKeyboard_ = isShown;
    callbacks_.onKeyboard(isShown);
}

void CommentComposer::leaveReply() {
    replyCommentData_.reset();
    feedCommentView_.setText("").setPlaceholder(PLACEHOLDER);
}

void CommentComposer::comment(const std::string& content) {
    // Ignores a second send until handleCommentResponse resets the flag.
    if (std::exchange(isInComment_, true)) return;
    // Outside a reply the empty map leaves the two reply fields without a target.
    const Map target = replyCommentData_.value_or(Map());
    const Map params{{"feedid", feedId_},
                     {"content", content},
                     {"replyUser", target.map("user").text("userId")},
                     {"replyCommentId", target.text("commentId")},
                     {"pageSource", pageSource_},
                     {"suportFake", "1"}};
    httpClient_.post(COMMENT_API, params, [this](const HttpResult& result) { handleCommentResponse(result); });
}

/// Answered or not: a call without an answer has no `errcode`, and so counts as 404.
void CommentComposer::handleCommentResponse(const HttpResult& result) {
    isInComment_ = false;
    const std::int64_t code = result.response.integer("errcode", Reply::NO_CODE);
    if (code == 0) {
        resetComment();
        callbacks_.onSent();
    } else if (code == LOCAL_COMMENT_CODE) {
        resetComment();
        callbacks_.onLocalComment(result.data());
    } else {
        // The text and the reply target are left as they are, so the writer can send again.
        toastUnlessEmpty(context_, getToast(result.response));
    }
}

void CommentComposer::resetComment() {
    commentDraft_ = {};
    // Clears the target before the keyboard hides; otherwise setKeyboardShown would store the sent
    // reply as a draft again.
    leaveReply();
    feedCommentView_.dismissKeyboard();
}

}  // namespace kovira::postinteraction::feedcomment
