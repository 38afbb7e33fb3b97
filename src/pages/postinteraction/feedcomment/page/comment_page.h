#pragma once

#include "pages/common/paging.h"
#include "pages/postinteraction/feedcomment/page/comment_actions.h"
#include "pages/postinteraction/feedcomment/page/comment_composer.h"
#include "pages/postinteraction/feedcomment/page/feed_comment_tools.h"

namespace kovira::postinteraction::feedcomment {

/// The comment tab. It reads like a conversation: the newest comment is lowest, and earlier pages are put on top.
class CommentPage {
public:
    CommentPage(Context& context, const Map& dataMap);

    void build(CountCallback func, std::function<void(bool isShown)> onKeyboard);
    void fill(ZStack page) { page.add(root_); }
    /// Tells whether the keyboard was up.
    bool tryDismissKeyboard() { return composer_.tryDismissKeyboard(); }
    /// Scrolls only once, at the first call that finds rows.
    void tryScrollToBottom();

private:
    enum class Page { First, Earlier };

    void initView(std::function<void(bool isShown)> onKeyboard);
    void buildAdapter();
    void initEvent();

    // Loading.
    void loadData(Page page);
    void loadMore();
    void refresh();
    Map getParams();
    void handleResponse(Page page, const HttpResult& result);
    Array filterComment(Page page, Array comments);

    // The rows.
    void reloadData(Array comments, const std::string& showTips);
    void keepRows();
    void putOnTop(const Array& comments);
    double calculateSize(std::string_view content) const;
    Array commentRows() const;
    bool isExistsCommentCell() const;

    // What the user does, here and on other pages.
    std::optional<View> anchorOf(Index index) const;
    void reply(Index index);
    void showAlert(Index index);
    void addLocalComment(Map comment);
    void removeComment(const std::string& commentId);
    void changeRemark(const std::string& remoteId, const std::string& remark);

    Context& context_;
    FeedCommentTools& tools_ = context_.instance<FeedCommentTools>();
    HttpClient httpClient_{context_};
    std::string feedId_;
    std::string pageSource_;
    /// The comment at which the sheet was opened, until the server has been told of it.
    std::string requestCommentId_;
    bool isAotuShowKeyboard_;
    CountCallback func_;

    CommentComposer composer_{context_, feedId_, pageSource_};
    CommentActions actions_;
    ZStack root_;
    List tableView_;

    Array list_;
    std::string transmit_;
    std::string showTips_;
    /// The comment that the server put into the first page, until its ordinary copy has been dropped.
    std::string insertComment_;
    std::int64_t total_ = 0;
    /// Only the reply to the latest list request counts.
    int latestRequest_ = 0;
    /// What the last list reply said of more remaining: more do until one says not, and neither a failure nor a refresh
    /// changes it. So a local comment that stands alone after a failed first page still asks for the comments above it.
    bool remain_ = true;
    Paging paging_{remain_};
    bool isLoading_ = false;
    bool isScolledToBottom_ = false;
};

}  // namespace kovira::postinteraction::feedcomment
