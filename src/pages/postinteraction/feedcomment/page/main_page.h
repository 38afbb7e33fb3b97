#pragma once

#include "host/list/pager.h"
#include "host/media/kv_video_view.h"
#include "pages/postinteraction/feedcomment/page/comment_page.h"
#include "pages/postinteraction/feedcomment/page/like_page.h"
#include "pages/postinteraction/feedcomment/page/page_source.h"

namespace kovira::postinteraction::feedcomment {

/// The sheet over one post: the post itself, and under it the tabs of its comments and its likes.
class MainPage {
public:
    explicit MainPage(Context& context) : context_(context) {}

    void build();

private:
    // The post.
    View buildHead(const Map& feed);
    View buildAuthorRow(const Map& feed);
    View buildVideo(const std::string& url);
    bool playsSound() const;
    double headHeight() const;

    // The tabs and their pages.
    View initTabView();
    void setTabWidth();
    View initPager();
    void onPageSelected(int page);
    void setKeyboardShown(bool isShown);
    void updateCommentTabNum(std::int64_t count);
    void updateLikeTabNum(std::int64_t count);

    Context& context_;
    Map dataMap_ = context_.window().extraInitMap();
    std::string feedId_ = dataMap_.text("feedId");
    std::string pageSource_ = dataMap_.text("pageSource", PAGE_school);
    bool gotolikeTab_ = dataMap_.integer("gotolikeTab") == 1;

    CommentPage commentPage_{context_, dataMap_};
    LikePage likePage_{context_, feedId_, pageSource_};

    /// Lies over the post while the keyboard is up.
    View topPlaceHolder_;
    Label commentTab_;
    Label likeTab_;
    Pager pager_;
};

}  // namespace kovira::postinteraction::feedcomment
