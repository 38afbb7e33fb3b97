/*
 * Shows a paged grid of posts, lets the user choose some in order, and opens the video maker with
 * them. Replies fill `posts_`, which the grid reads by row, counting from 1. The order of choice
 * is written into the post records themselves, so a cell needs only its record and `canSelectNew`
 * to draw itself. Each tap renumbers the chosen records and reloads the grid.
 */
#include "pages/album/FeedMiniListPage/MemorySelectFeed/memory_list.h"

#include <utility>

#include "pages/album/FeedMiniListPage/MemorySelectFeed/memory_cell.h"
#include "pages/album/FeedMiniListPage/memory_events.h"
#include "pages/common/join_ids.h"
#include "pages/common/page_frame.h"
#include "pages/common/page_helper.h"
#include "runtime/nuv/interp.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr const char* MEMORY_LIST_URL = "ext/kovira/feed/search";
constexpr const char* MEMORY_CELL = "memory_cell";

constexpr int COLUMNS = 3;
// Seven full rows of the grid, 21 posts, so that a full page leaves no gap in its last row.
constexpr int PAGE_SIZE = 7 * COLUMNS;
constexpr int MEMORY_COUNT_LIMIT = 15;
constexpr double BAR_HEIGHT = 72;

}  // namespace

void MemoryList::build() {
    nuv::println(context_.window().extraInitMap());
    // The page stays open under the video maker, and closes once this event tells that the memory
    // was made.
    onEvent(context_, CREAT_MEMORY_SUC, [this] { context_.navigator().close(); });
    initCollectView();
    requestListData();
}

void MemoryList::initCollectView() {
    initListAdapter();
    updateCreateLabel();
    const Insets safeArea = context_.window().safeArea();
    const double bottomInset = context_.isIOS() ? safeArea.bottom : TILE_PADDING;
    // Grid and empty view both start hidden. `showGridOrEmptyView` picks one when the first call
    // ends, so "no posts" is not shown while loading.
    context_.window().add(VStack{
        buildBar().marginTop(safeArea.top),
        ZStack{collectionView_.fillParent().padding(TILE_PADDING, TILE_PADDING, bottomInset, TILE_PADDING).hidden(),
               emptyView_.gravity(Center).marginBottom(safeArea.bottom).hidden()}
            .fillParent()}
                              .fillParent());
}

View MemoryList::buildBar() {
    return ZStack{
        View().size(46, 46).gravity(CenterVertical).onTap([this] { context_.navigator().close(); }),
        Label("选择Kovira").font(TITLE).gravity(Center),
        createLabel_.gravity(Right | CenterVertical).marginRight(2 * TILE_PADDING).onTap([this] { createMemory(); })}
        .size(MatchParent, BAR_HEIGHT);
}

void MemoryList::initListAdapter() {
    const double side = PageHelper(context_, 2 * TILE_PADDING, COLUMNS).itemWidth - 1;
    const auto fill = [this](MemoryCell& cell, int row) { cell.setData(posts_.map(row), canSelectNew()); };

    collectionView_.layout(columnsLayout(context_, COLUMNS))
        .rowCount([this] { return posts_.size(); })
        .cellSize([side](int) {
            return Size{side, side};
        })
        .cell<MemoryCell>(MEMORY_CELL, fill, side)
        .onSelect([this](int row) { selectCell(row); })
        .onWillAppear([this](int row) {
            // Asks about a page ahead: with 42 posts, any row from 22 on asks for more. Many rows
            // pass this test, and `isRequesting_` lets only one call through at a time.
            if (paging_.hasMore() && row > posts_.size() - PAGE_SIZE) requestListData();
        });
}

// `page_` and the cursor move on only in `handleSuccessData`, so a call after a failure asks for
// the same page again.
void MemoryList::requestListData() {
    if (std::exchange(isRequesting_, true)) return;
    const bool isFirst = page_ == 0;
    if (isFirst) context_.toast().showLoading();

    const Map params{{"count", std::to_string(PAGE_SIZE)},
                     {"page", std::to_string(page_)},
                     {"nextPageParams", nextPageParams_},
                     {"decorator", "0"},
                     {"friends", joinNonEmptyIds(idsOf(originSelectedUsers_.maps(), "userId"))}};
    // A refusal, and a call without an answer, leave the posts as they are; only a first page tells the user.
    httpClient_.post(MEMORY_LIST_URL, params, [this, isFirst](const HttpResult& result) {
        if (isFirst) context_.toast().endLoading();
        const bool askAtOnce = result.success && handleSuccessData(result.data());
        if (!result.success && isFirst) context_.toast().show(NETWORK_ERROR);
        showGridOrEmptyView();
        // Must be cleared before the call below, which would otherwise return at once and leave
        // the flag set for good.
        isRequesting_ = false;
        if (askAtOnce) requestListData();
    });
}

bool MemoryList::handleSuccessData(const Map& data) {
    nextPageParams_ = data.text("nextPageParams");
    ++page_;

    const Array list = data.array("list");
    for (Map& post : list.maps()) {
        // Drops any order number that comes with the reply: a post must not look chosen without
        // being in `selectedFeeds_`.
        posts_.add(post.remove(SELECT_ORDER_KEY));
    }
    collectionView_.reload();
    return paging_.askAtOnceAfter(data.integer("remain") == 1, !list.empty());
}

void MemoryList::showGridOrEmptyView() {
    nuv::println(posts_.empty() ? "reloadData: no posts" : "reloadData: has posts");
    collectionView_.hidden(posts_.empty());
    emptyView_.hidden(!posts_.empty());
}

bool MemoryList::canSelectNew() const {
    return selectedFeeds_.size() < MEMORY_COUNT_LIMIT;
}

std::string MemoryList::selectedFeedIds() const {
    return joinNonEmptyIds(idsOf(selectedFeeds_.maps(), "id"));
}

// At the limit, a tap on a post that is not chosen takes neither branch and changes no number.
void MemoryList::selectCell(int row) {
    Map post = posts_.map(row);
    if (post.integer(SELECT_ORDER_KEY) > 0) {
        selectedFeeds_.remove(post.put(SELECT_ORDER_KEY, 0));
    } else if (canSelectNew()) {
        selectedFeeds_.add(post);
    }
    // Closes the gap that a removed post leaves: with A, B and C chosen, a tap on B leaves A as 1
    // and C as 2. The numbers reach the cells because both lists hold the same records.
    for (int order = 1; order <= selectedFeeds_.size(); ++order) {
        selectedFeeds_.map(order).put(SELECT_ORDER_KEY, order);
    }

    nuv::println(selectedFeedIds());
    // The whole grid, not just the tapped cell: other numbers may have moved, and reaching or
    // leaving the limit changes the look of all posts not chosen.
    collectionView_.reload();
    updateCreateLabel();
}

void MemoryList::updateCreateLabel() {
    const bool isEnabled = !selectedFeeds_.empty();
    createLabel_.enabled(isEnabled).color(isEnabled ? BLACK : TEXT_DISABLED).background(isEnabled ? ACCENT : OUTLINE);
}

void MemoryList::createMemory() {
    if (selectedFeeds_.empty()) return;
    Array models;
    for (const Value& post : selectedFeeds_) {
        // Wraps each post as a themed record with the post under "source". The whole record goes
        // along, so a post without an id is still passed on, though the tracked ids leave it out.
        models.add(Map{{"theme", THEME_POST}, {"source", post}});
    }
    context_.track("create_memory_feed_click", {{"feedid", selectedFeedIds()}});
    context_.navigator().open(
        {"MemoryVideoCreate", {{"selectedUserInfos", originSelectedUsers_}, {"selectedFeedModels", models}}});
}

}  // namespace kovira::album::feedminilistpage
