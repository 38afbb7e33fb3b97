#pragma once

#include "pages/common/kit.h"

namespace kovira::postinteraction::feedcomment {

/// What a long press on a comment offers: to reply, to copy, to delete and to report.
class CommentActions {
public:
    struct Callbacks {
        std::function<void()> onReply;
        /// The server has deleted the comment.
        std::function<void()> onDeleted;
    };

    CommentActions(Context& context, std::string feedId, std::string feedOwner);

    void showAlert(const Map& comment, const Callbacks& callbacks);

private:
    void copy(const std::string& text);
    void report(const std::string& commentId);
    void deleteByCommentId(const std::string& commentId, std::function<void()> onDeleted);

    Context& context_;
    HttpClient httpClient_{context_};
    std::string feedId_;
    std::string feedOwner_;
};

}  // namespace kovira::postinteraction::feedcomment
