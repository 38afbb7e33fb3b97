#pragma once

#include "pages/common/paging.h"
#include "pages/postinteraction/feedcomment/page/feed_comment_tools.h"
#include "pages/postinteraction/like_request.h"

namespace kovira::postinteraction::feedcomment {

/// The like tab. Like the comments, it opens at its end, and further pages are put on top.
class LikePage {
public:
    LikePage(Context& context, std::string_view feedId, std::string_view pageSource);

    void build(CountCallback func);
    void fill(ZStack page);

private:
    void initAdapter();
    void doRequest(RequestMode mode);
    void handleResponse(RequestMode mode, const Map& data);
    void showLastRow();

    Context& context_;
    FeedCommentTools& tools_ = context_.instance<FeedCommentTools>();
    std::string pageSource_;
    LikeRequest request_;
    CountCallback func_;
    /// Until a page says that more remain, none do.
    Paging paging_{/*hasMore=*/false};
    Array likeList_;
    List listView_;
};

}  // namespace kovira::postinteraction::feedcomment
