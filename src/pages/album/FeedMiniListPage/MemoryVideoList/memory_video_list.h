#pragma once

#include "pages/common/kit.h"
#include "pages/common/paging.h"

namespace kovira::album::feedminilistpage {

/// All of the user's memories, as a column of large covers that play or share them.
class MemoryVideoList {
public:
    explicit MemoryVideoList(Context& context) : context_(context) {}

    void build();

private:
    void initTableView();
    void initListAdapter();
    void addNotification();

    void requestListData();
    /// Tells whether to ask for the next page at once.
    bool handleSuccessData(const Map& data);
    void handleNoData();
    void deleteItem(std::string_view memoryId);
    bool isNoDataRow(int row) const;

    Context& context_;
    HttpClient httpClient_{context_};
    List tableView_;

    /// The memories, or the no-data row alone.
    Array listData_;
    int page_ = 0;
    std::string nextPageParams_;
    Paging paging_;
    bool isRequesting_ = false;
};

}  // namespace kovira::album::feedminilistpage
