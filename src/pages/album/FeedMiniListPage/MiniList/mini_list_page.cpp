/*
 * Shows the user's posts in a grid whose first section is a single row, the strip of memories.
 * build() wires the events, restores the album model, lays out the views and then asks for data.
 * Replies go into the two models, and a reload makes the grid read them again through the
 * callbacks that initAdapter() sets. The strip's cell reads the same memory model, so it needs no
 * data handed to it. Scrolling drives the rest: posts that appear near the end fetch the next
 * page, and the offset fades in the month label.
 */
#include "pages/album/FeedMiniListPage/MiniList/mini_list_page.h"

#include <algorithm>
#include <utility>

#include "pages/album/FeedMiniListPage/MiniList/mini_feed_theme1_cell.h"
#include "pages/album/FeedMiniListPage/MiniList/mini_list_view_cell.h"
#include "pages/album/FeedMiniListPage/memory_events.h"
#include "pages/common/app_images.h"
#include "pages/common/page_frame.h"
#include "pages/common/post_grid/month_cell.h"
#include "pages/common/post_grid/year_cell.h"

namespace kovira::album::feedminilistpage {
namespace {

// reuseIdOf() answers with one of these ids, and initAdapter() registers a cell type under each. A
// new kind of row needs both.
constexpr const char* MINI_LIST_CELL = "cMiniList";
constexpr const char* THEME1_CELL = "cTheme1";
constexpr const char* MONTH_CELL = "cMonthCell";
constexpr const char* YEAR_CELL = "cYearCell";

constexpr double NAV_HEIGHT = 70;
constexpr double LABEL_HEIGHT = 40;
/// A post among so many last rows asks for the next page.
constexpr int NEXT_PAGE_ROWS = 4;
/// Which of the cells in view, counted from 1, gives the label its month.
constexpr std::size_t LABELLED_CELL = 4;
constexpr PullToClose PULL_TO_CLOSE{.threshold = 100};

}  // namespace

// The model is restored from the opener's map before anything reads it: initAdapter() takes its
// metrics, and needsFirstPage() decides whether a request is needed at all. The memories are
// requested on every build.
void MiniListPage::build() {
    initNotification();
    album_.restore(context_.window().extraInitMap());
    initView();
    if (album_.needsFirstPage()) requestAlbumData();
    requestMemoryData();
}

void MiniListPage::initNotification() {
    for (const char* event : {PUBLISH_SUCCESS_MEMORY, DELETE_MEMORY}) {
        onEvent(context_, event, [this] { requestMemoryData(); });
    }
    context_.window().onAppear([this] { pageShow(); });
}

void MiniListPage::pageShow() {
    // The window may appear more than once, but the exchange lets only the first time be tracked.
    if (!std::exchange(hasShown_, true)) context_.track("minifeed_page", {{"sourceFeed", album_.selectedId()}});
}

void MiniListPage::initView() {
    initAdapter();
    const Insets safeArea = context_.window().safeArea();
    const double bottomInset = context_.isIOS() ? safeArea.bottom : 0;
    // The list and the label both start below the title bar, so the label covers the top 40 of the
    // list. It stays invisible until updateYearAndMonthLabel() raises its opacity.
    context_.window().add(
        ZStack{initNavView(),
               collectionView_.fillParent().marginTop(NAV_HEIGHT).padding(0, TILE_PADDING, bottomInset, TILE_PADDING),
               yearAndMonthLabel_.size(MatchParent, LABEL_HEIGHT).marginTop(NAV_HEIGHT).padding(0, 0, 0, SIDE_MARGIN)}
            .fillParent()
            .padding(safeArea.top, 0, 0, 0));
}

View MiniListPage::initNavView() {
    return ZStack{
        Image(barCloseIcon()).size(45, 45).gravity(CenterVertical).onTap([this] { context_.navigator().close(); }),
        Label("相册").font(TITLE).gravity(Center)}
        .size(MatchParent, NAV_HEIGHT);
}

void MiniListPage::initAdapter() {
    const PostGridMetrics& metrics = album_.metrics();
    // Month and year cells get just the record under `source`, while a post's cell gets the whole
    // row.
    const auto fillDate = [this](auto& cell, int row) { cell.setData(getSourceMap(row)); };
    const auto fillPost = [this](MiniFeedTheme1Cell& cell, int row) { cell.setData(rowAt(row)); };

    collectionView_.layout(columnsLayout(context_, PostGridMetrics::COLUMNS))
        .sections(2, [this](int section) { return section == STRIP_SECTION ? 1 : album_.getMiniUIDataList().size(); })
        .spanSize([this](Index index) {
            // The strip takes all columns, so nothing stands beside it.
            return index.section == STRIP_SECTION ? PostGridMetrics::COLUMNS : PostGridMetrics::spanSize(rowAt(index));
        })
        .cellSize([this, metrics](Index index) {
            // `metrics` is captured by value, so the sizes stay those of the moment when the page
            // was built.
            if (index.section == STRIP_SECTION) return Size{metrics.listViewWidth, STRIP_HEIGHT};
            return metrics.cellSize(rowAt(index));
        })
        .reuseId([this](Index index) { return reuseIdOf(index); })
        .cell<MiniListViewCell>(
            MINI_LIST_CELL, [](MiniListViewCell& cell, int) { cell.setData(); }, metrics.listViewWidth)
        .cell<MiniFeedTheme1Cell>(THEME1_CELL, fillPost, metrics.itemWidth())
        .cell<MonthCell>(MONTH_CELL, fillDate, metrics)
        .cell<YearCell>(YEAR_CELL, fillDate, metrics)
        .onWillAppear([this](Index index) {
            if (isPost(index)) postWillAppear(index.row);
        })
        .onSelect([this](Index index) {
            // Date rows and the strip do not react here. The strip's cards have their own handler
            // in their cell.
            if (!isPost(index)) return;
            album_.postEventSelectedCell(index.row);
            context_.navigator().close();
        })
        .onScroll([this](double offset) {
            updateYearAndMonthLabel(offset);
            PULL_TO_CLOSE.check(context_, offset);
        });
}

void MiniListPage::requestAlbumData() {
    // One album request runs at a time. Several posts can appear near the end together, and
    // without this check each would ask for the same page.
    if (std::exchange(isRequesting_, true)) return;
    httpClient_.post("feed/albumV2", album_.nextPageRequest(), [this](const HttpResult& result) {
        // Cleared before anything else, so that a failed page can be asked for again when a post
        // next appears, and so that the call below is not turned away by the check above.
        isRequesting_ = false;
        if (!result.success) return showFailure(result);
        const bool askAtOnce = album_.addPage(result.data());
        collectionView_.reload();
        if (askAtOnce) requestAlbumData();
    });
}

void MiniListPage::requestMemoryData() {
    // Each call takes the next number. If request 2 succeeds before reply 1 arrives, the applied
    // number is 2 and reply 1 is dropped. If request 2 fails, the number stays as it was and reply
    // 1 still counts.
    httpClient_.post("memory/index", {}, [this, request = ++lastMemoryRequest_](const HttpResult& result) {
        // An overtaken reply may still hold a memory that has been deleted since.
        if (request < appliedMemoryRequest_) return;
        if (result.success) {
            appliedMemoryRequest_ = request;
            memories_.update(result.data());
        } else {
            // A failure changes the model too, so the reload below serves both outcomes.
            showFailure(result);
            memories_.offerCreateCard();
        }
        collectionView_.reload();
    });
}

/// The server's own message, or "网络异常" for a reply without one and for a call without an answer.
void MiniListPage::showFailure(const HttpResult& result) {
    toastUnlessEmpty(context_, result.response.text("em", NETWORK_ERROR));
}

bool MiniListPage::isPost(Index index) const {
    // The section is tested first, because the strip's row 0 would otherwise be looked up as the
    // first row of the album.
    return index.section == POST_SECTION && rowAt(index.row).integer("theme") == THEME_POST;
}

std::string MiniListPage::reuseIdOf(Index index) const {
    if (index.section == STRIP_SECTION) return MINI_LIST_CELL;
    if (isPost(index)) return THEME1_CELL;
    // Any theme that is neither a post nor a month ends up as a year cell.
    return rowAt(index.row).integer("theme") == THEME_MONTH ? MONTH_CELL : YEAR_CELL;
}

void MiniListPage::postWillAppear(int row) {
    // With 30 rows, the posts in rows 27 to 29 ask for more.
    if (album_.hasMore() && row > album_.getMiniUIDataList().size() - NEXT_PAGE_ROWS) requestAlbumData();
    album_.scrollToSelectedCell(collectionView_);
}

/// The label fades in over the second half of the way on which the strip scrolls out.
void MiniListPage::updateYearAndMonthLabel(double offset) {
    constexpr double HALF_WAY = (STRIP_HEIGHT - LABEL_HEIGHT) / 2;
    // Up to HALF_WAY the label is invisible, at one and a half times that distance its opacity is
    // 0.5, and from twice the distance it is opaque.
    const double alpha = std::clamp((offset - HALF_WAY) / HALF_WAY, 0.0, 1.0);
    yearAndMonthLabel_.opacity(alpha);

    const std::vector<Index> visible = collectionView_.visibleIndexes();
    // The text changes only while the label is opaque and enough cells are in view.
    if (alpha < 1 || visible.size() < LABELLED_CELL) return;
    const std::string yearAndMonth = getSourceMap(visible[LABELLED_CELL - 1].row).text("year_month");
    // A record without a month leaves the former text in place.
    if (!yearAndMonth.empty()) yearAndMonthLabel_.text(yearAndMonth);
}

}  // namespace kovira::album::feedminilistpage
