#pragma once

#include "pages/album/FeedMiniListPage/MiniList/album_data_model.h"
#include "pages/album/FeedMiniListPage/MiniList/memory_data_model.h"
#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// The user's own posts by year and month, below the strip of memories. A tap on a post reports it and closes the page.
class MiniListPage {
public:
    explicit MiniListPage(Context& context) : context_(context) {}

    void build();

private:
    void initNotification();
    void pageShow();
    void initView();
    View initNavView();
    void initAdapter();

    void requestAlbumData();
    void requestMemoryData();
    void showFailure(const HttpResult& result);

    Map rowAt(int row) const { return album_.getMiniUIDataList().map(row); }
    Map getSourceMap(int row) const { return rowAt(row).map("source"); }
    bool isPost(Index index) const;
    std::string reuseIdOf(Index index) const;
    void postWillAppear(int row);
    void updateYearAndMonthLabel(double offset);

    Context& context_;
    AlbumDataModel& album_ = context_.instance<AlbumDataModel>();
    MemoryDataModel& memories_ = context_.instance<MemoryDataModel>();
    HttpClient httpClient_{context_, "/ext/kovira/"};
    List collectionView_;
    Label yearAndMonthLabel_ = Label().font(16).bold().background(GROUND).opacity(0);

    bool isRequesting_ = false;
    /// Memory requests may overlap, so they are numbered.
    int lastMemoryRequest_ = 0;
    int appliedMemoryRequest_ = 0;
    bool hasShown_ = false;
};

}  // namespace kovira::album::feedminilistpage
