/*
 * Runs the paged list of memories: replies are turned into typed rows in `listData_`, and the
 * row's type picks the cell that draws it. The list holds either memories or a single no-data row,
 * and the methods that add or remove rows keep it so. Paging starts from `build` and goes on as
 * the last rows appear. Events from elsewhere remove a memory or resize the cards.
 */
#include "pages/album/FeedMiniListPage/MemoryVideoList/memory_video_list.h"

#include <utility>

#include "pages/album/FeedMiniListPage/MemoryVideoList/memory_video_cells.h"
#include "pages/album/FeedMiniListPage/MemoryVideoList/video_card_size.h"
#include "pages/album/FeedMiniListPage/bundle_id.h"
#include "pages/album/FeedMiniListPage/memory_events.h"
#include "pages/common/page_frame.h"
#include "pages/common/title_bar.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr const char* MEMORY_VIDEO_LIST_URL = "ext/kovira/memory/lists";
constexpr const char* PAGE_SIZE = "10";
/// One of so many last rows asks for the next page.
constexpr int NEXT_PAGE_LIMIT = 5;

// A row's type is its reuse id.
constexpr const char* CELL_TYPE_KEY = "type";
constexpr const char* VIDEO_CELL = "memory_video";
constexpr const char* NO_DATA_CELL = "memory_nodata";

}  // namespace

void MemoryVideoList::build() {
    initTableView();
    requestListData();
    addNotification();
    PullToClose{.threshold = 80}.watch(context_, tableView_);
}

void MemoryVideoList::initTableView() {
    initListAdapter();
    context_.window().add(
        VStack{TitleBar(context_, "Kovira回忆"), tableView_.fillParent().marginBottom(isIPhoneX(context_) ? 40 : 20)}
            .fillParent());
}

void MemoryVideoList::initListAdapter() {
    tableView_.rowCount([this] { return listData_.size(); })
        .reuseId([this](int row) { return listData_.map(row).text(CELL_TYPE_KEY); })
        .cell<MemoryVideoCell>(VIDEO_CELL, [this](MemoryVideoCell& cell, int row) { cell.setData(listData_.map(row)); })
        .cell<MemoryVideoEmptyCell>(NO_DATA_CELL, [](MemoryVideoEmptyCell&, int) {})
        .onSelect([this](int row) {
            // The no-data row is an ordinary row to the table, so taps on it must be left out
            // here.
            if (!isNoDataRow(row)) context_.navigator().open({"MemoryVideoPlay", listData_.map(row)});
        })
        .onWillAppear([this](int row) {
            // With 10 rows, rows 6 to 10 ask. In a list of fewer than five, row 1 already does,
            // which is how a lone no-data row comes to ask again.
            if (paging_.hasMore() && row > listData_.size() - NEXT_PAGE_LIMIT) requestListData();
        });
}

void MemoryVideoList::addNotification() {
    onEvent(context_, DELETE_MEMORY, [this](const Map& deleted) { deleteItem(deleted.text("memoryId")); });
    onConfigChange(context_, BUNDLE_ID, [this] {
        // The width is worked out before the reload, because the cells read it as they are filled
        // again.
        context_.instance<VideoCardSize>().refreshCellWidth();
        tableView_.reload();
    });
}

// One call at a time. A failed call leaves `page_` and the cursor alone, so the next one asks for
// the same page.
void MemoryVideoList::requestListData() {
    if (std::exchange(isRequesting_, true)) return;
    const bool isFirst = page_ == 0;
    if (isFirst) context_.toast().showLoading();

    const Map params{{"count", PAGE_SIZE},
                     {"nextPageParams", nextPageParams_},
                     {"page", std::to_string(page_)},
                     {"now", std::to_string(listData_.size())},
                     {"isZyl", "1"}};
    httpClient_.post(MEMORY_VIDEO_LIST_URL, params, [this, isFirst](const HttpResult& result) {
        // Cleared before the reply is handled: both the follow-up call below and a request from a
        // row that appears after the reload would be turned away otherwise.
        isRequesting_ = false;
        if (isFirst) context_.toast().endLoading();
        if (result.success) {
            if (handleSuccessData(result.data())) requestListData();
            return;
        }
        // A refusal, or a call without an answer. The no-data row that stands in for a failed first page asks for
        // it once more as it appears.
        if (isFirst) context_.toast().show(NETWORK_ERROR);
        handleNoData();
    });
}

bool MemoryVideoList::handleSuccessData(const Map& data) {
    // Cursor and page number move on before the reload, so that a request set off by an appearing
    // row asks for the next page, not this one again.
    nextPageParams_ = data.text("nextPageParams");
    ++page_;

    const Array list = data.array("list");
    if (list.empty()) {
        handleNoData();
    } else {
        // Memories have come after all, so the no-data row goes first. It can only be row 1, as it
        // is never beside other rows.
        if (isNoDataRow(1)) listData_.removeAll();
        for (Map& memory : list.maps()) {
            listData_.add(memory.put(CELL_TYPE_KEY, VIDEO_CELL));
        }
        tableView_.reload();
    }
    return paging_.askAtOnceAfter(data.integer("more") == 1, !list.empty());
}

/// The no-data row stands in for an empty list; a list that holds rows is left as it is.
void MemoryVideoList::handleNoData() {
    // Also stops the retry after a failed first page: a second failure finds the no-data row in
    // place, does not reload, and so sets off no further call.
    if (!listData_.empty()) return;
    listData_.add(Map{{CELL_TYPE_KEY, NO_DATA_CELL}});
    tableView_.reload();
}

void MemoryVideoList::deleteItem(std::string_view memoryId) {
    // A memory without an id would read as empty text too, and an empty id would then delete it.
    if (memoryId.empty()) return;
    for (int row = 1; row <= listData_.size(); ++row) {
        if (listData_.map(row).text("memory_id") != memoryId) continue;
        listData_.removeAt(row);
        // Leaves the loop at once, since the rows after the removed one have moved up. Removing
        // the last memory brings back the no-data row.
        return listData_.empty() ? handleNoData() : tableView_.reload();
    }
}

bool MemoryVideoList::isNoDataRow(int row) const {
    return listData_.map(row).text(CELL_TYPE_KEY) == NO_DATA_CELL;
}

}  // namespace kovira::album::feedminilistpage
