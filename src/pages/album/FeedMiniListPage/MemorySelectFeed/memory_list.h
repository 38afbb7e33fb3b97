#pragma once

#include "pages/album/FeedMiniListPage/no_data_view.h"
#include "pages/common/kit.h"
#include "pages/common/paging.h"

namespace kovira::album::feedminilistpage {

/// The second step of making a memory: choosing up to fifteen posts, in order, for the native app's video maker.
class MemoryList {
public:
    explicit MemoryList(Context& context) : context_(context) {}

    void build();

private:
    void initCollectView();
    View buildBar();
    void initListAdapter();

    void requestListData();
    /// Tells whether to ask for the next page at once.
    bool handleSuccessData(const Map& data);
    void showGridOrEmptyView();

    bool canSelectNew() const;
    std::string selectedFeedIds() const;
    void selectCell(int row);
    void updateCreateLabel();
    void createMemory();

    Context& context_;
    HttpClient httpClient_{context_};
    Array originSelectedUsers_ = context_.window().extraInitMap().array("selectedUserInfos");

    List collectionView_;
    View emptyView_ = noDataView(appImage("img_no_feed"), "暂无照片", "快去拍摄分享给朋友吧");
    Label createLabel_ = Label("生成回忆").font(14).bold().align(Center).size(80, 40).radius(10);

    Array posts_;
    /// The chosen records themselves, in the order of choice: an id may be missing, or come twice.
    Array selectedFeeds_;

    int page_ = 0;
    std::string nextPageParams_;
    Paging paging_;
    bool isRequesting_ = false;
};

}  // namespace kovira::album::feedminilistpage
