#pragma once

#include "pages/album/FeedMiniListPage/MiniList/memory_data_model.h"
#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// The album's first row: the memories, which scroll sideways, and below them the heading of the posts.
class MiniListViewCell : public Row {
public:
    explicit MiniListViewCell(Context& context) : context_(context) {}

    void build(Cell cell, double screenWidth);
    /// Shows what the memory data model holds now.
    void setData();

private:
    void initListView();
    View createAllMemoryLayout();
    void selectCard(int row);

    Context& context_;
    const MemoryDataModel& memories_ = context_.instance<MemoryDataModel>();
    HStack allMemoryLayout_;
    List collectionView_;
};

}  // namespace kovira::album::feedminilistpage
