#pragma once

#include "host/native/kv_comment_view.h"
#include "pages/common/kit.h"

namespace kovira::postinteraction::feedcomment {

/// The input bar under the comments. It writes a comment or a reply, and keeps an unsent reply as a draft.
class CommentComposer {
public:
    struct Callbacks {
        /// The keyboard begins to show or to hide.
        std::function<void(bool isShown)> onKeyboard;
        std::function<void()> onSent;
        /// The server has not published the comment, and hands it back to be shown to its writer alone.
        std::function<void(const Map& comment)> onLocalComment;
    };

    CommentComposer(Context& context, std::string feedId, std::string pageSource);

    View buildComment(Callbacks callbacks);
    void showKeyboard() { feedCommentView_.showKeyboard(); }
    /// Tells whether the keyboard was up.
    bool tryDismissKeyboard();
    /// The anchor is the view in the comment's row that is to stay in sight.
    void reply(const Map& commentData, const List& list, const View& anchor);

private:
    struct CommentDraft {
        std::string commentId;
        std::string draftText;
    };

    void setKeyboardShown(bool isShown);
    void leaveReply();
    void comment(const std::string& content);
    void handleCommentResponse(const HttpResult& result);
    void resetComment();

    Context& context_;
    HttpClient httpClient_{context_};
    std::string feedId_;
    std::string pageSource_;
    Callbacks callbacks_;
    KVCommentView feedCommentView_{context_};

    /// The comment that is being answered.
    std::optional<Map> replyCommentData_;
    CommentDraft commentDraft_;
    bool isShowingKeyboard_ = false;
    /// A send is in flight.
    bool isInComment_ = false;
};

}  // namespace kovira::postinteraction::feedcomment
