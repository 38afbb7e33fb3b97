#pragma once

#include "pages/common/kit.h"
#include "pages/profile/post_paging.h"

namespace kovira::profile::kvcameraimagelistpage {

/// The camera's picker over earlier posts: a tap hands one picture back to the native app.
class KVCameraImageListPage {
public:
    explicit KVCameraImageListPage(Context& context) : context_(context) {}

    void build();

private:
    static constexpr const char* DEFAULT_COUNT = "30";

    void initView();
    void initData();
    void getFeedData();

    void select(const Map& record);
    void downloadHandler(const Map& result);
    void didSelectedHandler(const std::string& imageUrl);

    Context& context_;
    HttpClient httpClient_{context_};
    List listView_;

    Array listData_;
    std::string notificationId_;
    /// It never advances: the position travels in the cursor.
    std::string page_ = "0";
    /// A text or a number, as the opener gave it.
    Value count_ = DEFAULT_COUNT;
    PostPaging paging_{/*remain=*/true};
    bool isFeedNeting_ = false;
};

}  // namespace kovira::profile::kvcameraimagelistpage
