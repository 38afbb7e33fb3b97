#pragma once

#include "pages/common/empty_state.h"
#include "pages/common/paging.h"
#include "pages/postinteraction/like_request.h"
#include "pages/postinteraction/like_views.h"

namespace kovira::postinteraction::schoollikelist {

/// The users who liked one post of the school feed, twenty at a time.
class LikeListPage {
public:
    LikeListPage(Context& context, std::string_view feedId);

    void onCreate();

private:
    void initView();
    void doRequest(RequestMode mode);
    /// Tells whether to ask for the next page at once.
    bool handleResponse(RequestMode mode, const Map& data);

    Context& context_;
    LikeRequest request_;
    Paging paging_{/*hasMore=*/false};
    Array likeList_;

    Label title_ = Label("点赞").font(16).bold();
    List listView_;
    VStack emptyView_ = emptyColumn("暂无内容", Label("请稍候再试"));
};

}  // namespace kovira::postinteraction::schoollikelist
