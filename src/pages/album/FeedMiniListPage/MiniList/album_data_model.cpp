/*
 * Keeps the raw records of the album, the paging cursor and the selected post, and derives the
 * grid's rows from the records. `nextPageRequest` and `addPage` take turns to move the paging on.
 * `postEventSelectedCell` packs the same state that `restore` reads, so another page can hand its
 * place in the album over and back.
 */
#include "pages/album/FeedMiniListPage/MiniList/album_data_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "pages/album/FeedMiniListPage/post_tile.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr const char* PAGE_SIZE = "20";
constexpr double DEFAULT_SCREEN_WIDTH = 350;

/// The rows up to this one are in view without scrolling.
constexpr int LAST_OPENING_ROW = 9;
/// Keeps the selected post out from under the year-and-month label.
constexpr double SELECTED_POST_CLEARANCE = 40;

PostGridMetrics metricsFor(double screenWidth) {
    // Rounding down after taking off 1 leaves at least one spare point per column, so a full row
    // of cells fits the width.
    return {.listViewWidth = screenWidth,
            .monthCellWidth = std::floor((screenWidth - 2 * TILE_PADDING) / PostGridMetrics::COLUMNS - 1)};
}

}  // namespace

AlbumDataModel::AlbumDataModel(Context& context)
    : context_(context), metrics_(metricsFor(context.device().screenWidth(DEFAULT_SCREEN_WIDTH))) {}

void AlbumDataModel::restore(const Map& state) {
    const Map data = state.map("data");
    if (data.empty()) return;
    // Keeps a page number from outside within 0 and the largest int, so that `addPage` can count
    // on from it without overflow.
    page_ = std::clamp<std::int64_t>(data.integer("page"), 0, std::numeric_limits<int>::max());
    updateApiDataList(data.array("list"));
    takeCursor(data);
    selectedId_ = state.text("selectedId");
}

Map AlbumDataModel::nextPageRequest() const {
    return {{"page", std::to_string(page_)}, {"count", PAGE_SIZE}, {"nextPageParams", nextPageParams_}};
}

bool AlbumDataModel::addPage(const Map& data) {
    const bool isFirst = page_++ == 0;
    // Rows are counted before the update, as `updateApiDataList` rebuilds them all. A page with no
    // record of the post theme adds none, and `paging_` is told so.
    const int rowsBefore = isFirst ? 0 : getMiniUIDataList().size();
    updateApiDataList(isFirst ? data.array("list") : apiDataList_.addAll(data.array("list")));
    takeCursor(data);
    return paging_.askAtOnceAfter(remain_ > 0, getMiniUIDataList().size() > rowsBefore);
}

void AlbumDataModel::updateApiDataList(const Array& list) {
    apiDataList_ = list;
    Array posts;
    for (const Map& record : list.maps()) {
        // Only posts become rows, so a row number is not an index into `apiDataList_`.
        if (record.integer("theme") == THEME_POST) posts.add(record);
    }
    sectionDatas_.handleData(posts, /*isAppend=*/false);
}

void AlbumDataModel::takeCursor(const Map& data) {
    nextPageParams_ = data.text("nextPageParams");
    // A reply that does not say counts as having more.
    remain_ = data.number("remain", 1);
}

void AlbumDataModel::postEventSelectedCell(int row) const {
    const Map data{{"list", apiDataList_}, {"remain", remain_}, {"nextPageParams", nextPageParams_}, {"page", page_}};
    postEvent(context_, "MINILISTPAGE_SELECTED_NOTIFY_FROM_ZYL", NATIVE + ZYL,
              Map{{"data", data}, {"selectedId", postIdAt(row)}});
}

void AlbumDataModel::scrollToSelectedCell(List grid) {
    // Even a call that finds no row to scroll to uses up the one try.
    if (std::exchange(hasScrollToIdx_, true)) return;
    const std::optional<int> row = selectedRow();
    // Row 9 is left where it is; row 10 is scrolled to.
    if (!row || *row <= LAST_OPENING_ROW) return;

    const Index selected{POST_SECTION, *row};
    if (context_.isIOS()) {
        grid.scrollTo(selected);
        // The step back is taken from the offset that the first scroll has reached, so it has to
        // come after it.
        context_.after(
            0.3, [grid]() mutable { grid.scrollToOffset(grid.offset() - SELECTED_POST_CLEARANCE, /*animated=*/true); });
    } else {
        context_.after(0.2, [grid, selected]() mutable {
            grid.scrollTo(selected);
            grid.scrollToOffset(grid.offset() - SELECTED_POST_CLEARANCE);
        });
    }
}

std::string AlbumDataModel::postIdAt(int row) const {
    return getMiniUIDataList().map(row).map("source").text("id");
}

std::optional<int> AlbumDataModel::selectedRow() const {
    // Without this, a post that has no id would match an empty selection.
    if (selectedId_.empty()) return std::nullopt;
    for (int row = 1; row <= getMiniUIDataList().size(); ++row) {
        if (postIdAt(row) == selectedId_) return row;
    }
    return std::nullopt;
}

}  // namespace kovira::album::feedminilistpage
