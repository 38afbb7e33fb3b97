/*
 * Fills a bottom-anchored list of likes page by page. The first request starts shortly after
 * `build`; each reply is reversed and inserted at the top, and rows that appear near the top ask
 * for the next page. `likeList_` holds likes, a tip row and an empty row alike, and the keys of a
 * row's map decide its cell and height. Data must change before the list is told of it.
 */
#include "pages/postinteraction/feedcomment/page/like_page.h"

#include <utility>

#include "pages/common/page_frame.h"
#include "pages/postinteraction/feedcomment/cell/like_cell.h"
#include "pages/postinteraction/feedcomment/cell/note_cells.h"

namespace kovira::postinteraction::feedcomment {
namespace {

constexpr std::string_view TYPE_CELL_LIKE = "type_cell_like";
constexpr std::string_view TYPE_CELL_TIP = "type_cell_tip";
constexpr std::string_view TYPE_CELL_EMPTY = "type_cell_empty";

/// So many rows at the top ask for the next page.
constexpr int THRESHOLD = 4;

std::string_view kindOf(const Map& row) {
    if (!row.text("showTips").empty()) return TYPE_CELL_TIP;
    return row.text("itemType") == TYPE_CELL_EMPTY ? TYPE_CELL_EMPTY : TYPE_CELL_LIKE;
}

// Must match what the cells really take up, since `handleResponse` also multiplies the like height
// to work out how far to shift the view.
double heightOf(std::string_view kind) {
    if (kind == TYPE_CELL_TIP) return CELL_TIP_HEIGHT;
    return kind == TYPE_CELL_EMPTY ? CELL_EMPTY_HEIGHT : CELL_LIKE_HEIGHT;
}

}  // namespace

LikePage::LikePage(Context& context, std::string_view feedId, std::string_view pageSource)
    : context_(context),
      pageSource_(pageSource),
      request_(context, "/ext2/kovira/feed/like/listV3", feedId, pageSource) {}

void LikePage::build(CountCallback func) {
    func_ = std::move(func);
    initAdapter();
    tools_.closeOnPull(listView_);
    if (context_.isIOS()) listView_.padding(0, 0, isIPhoneX(context_) ? 40 : 20, 0);
    context_.after(0.3, [this] { doRequest(RequestMode::Refresh); });
}

void LikePage::fill(ZStack page) {
    // The pager may fill its cell more than once, but the list gets a parent only the first time.
    if (listView_.hasParent()) return;
    page.add(listView_.fillParent());
    // Likes may have come before the list had a parent, so the scroll to the end is done again
    // once it is placed.
    if (!likeList_.empty()) context_.after(0.05, [this] { showLastRow(); });
}

void LikePage::initAdapter() {
    listView_.rowCount([this] { return likeList_.size(); })
        .reuseId([this](int row) { return std::string(kindOf(likeList_.map(row))); })
        .rowHeight([this](int row) { return heightOf(kindOf(likeList_.map(row))); })
        .cell<LikeCell>(
            TYPE_CELL_LIKE, [this](LikeCell& cell, int row) { cell.fillData(likeList_.map(row)); }, pageSource_)
        .cell<TipsCell>(TYPE_CELL_TIP,
                        [this](TipsCell& cell, int row) { cell.fillData(likeList_.map(row).text("showTips")); })
        .cell<EmptyCell>(TYPE_CELL_EMPTY, [](EmptyCell&, int) {})
        .onWillAppear([this](int row) {
            // Rows count from 1, so rows 1 to 4 ask. Repeated calls do no harm, as `LikeRequest`
            // drops a request while one is in flight.
            if (paging_.hasMore() && row <= THRESHOLD) doRequest(RequestMode::LoadMore);
        });
}

void LikePage::doRequest(RequestMode mode) {
    request_.post([this, mode](const LikeRequest::Result& result) {
        if (result.data) handleResponse(mode, *result.data);
        // Reached after success and failure alike: the empty row appears only if nothing at all is
        // listed, so a failed later page leaves the rows as they are.
        if (!likeList_.empty()) return;
        likeList_.add(Map{{"itemType", TYPE_CELL_EMPTY}});
        listView_.reload();
    });
}

void LikePage::handleResponse(RequestMode mode, const Map& data) {
    request_.advance(data);
    const Array likes = data.array("list");
    likeList_.insertAll(1, lastFirst(likes));
    if (mode == RequestMode::LoadMore) {
        tools_.showRowsOnTop(listView_, likes.size(), CELL_LIKE_HEIGHT * likes.size());
    } else {
        if (!likes.empty()) {
            // Added at the end, the tip becomes the lowest row, below the newest like. Only a
            // first page with likes brings one.
            if (!data.text("showTips").empty()) likeList_.add(Map{{"showTips", data.text("showTips")}});
            showLastRow();
        }
        func_(data.integer("total"));
    }
    // What a row at the top would ask for next: a further page, even after a first page without likes, and so the
    // empty row stays below the likes that it brings.
    if (paging_.askAtOnceAfter(request_.hasMore(), !likes.empty())) doRequest(RequestMode::LoadMore);
}

void LikePage::showLastRow() {
    listView_.reload();
    listView_.scrollTo(likeList_.size());
}

}  // namespace kovira::postinteraction::feedcomment
