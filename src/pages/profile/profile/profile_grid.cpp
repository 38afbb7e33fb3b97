/*
 * Draws the profile page as one list, whose callbacks work out row count, kind, width and content
 * afresh from the profile, the feed's rows and the preview whenever the list asks. `build()` lays
 * out the list, still hidden, together with the bar and two floating labels. `reload()` then takes
 * a profile, settles whether the preview stands in for the posts, and only after that shows and
 * reloads the list. Scrolling fades the bar and the month label in, and rows that appear near the
 * end ask the feed for its next page.
 */
#include "pages/profile/profile/profile_grid.h"

#include <algorithm>
#include <cmath>

#include "pages/common/page_frame.h"
#include "pages/common/post_grid/month_cell.h"
#include "pages/common/post_grid/year_cell.h"
#include "pages/profile/profile/cell/empty_cell.h"
#include "pages/profile/profile/cell/feed_cells.h"
#include "runtime/nuv/interp.h"

namespace kovira::profile::profile {
namespace {

// The kinds of row.
constexpr const char* CELL_NO_DATA = "no_data";
constexpr const char* CELL_ERROR = "error";
constexpr const char* CELL_INFO = "info";
constexpr const char* CELL_FEED_IMAGE = "feed_image";
constexpr const char* CELL_FEED_VIDEO = "feed_video";
constexpr const char* CELL_GLASS_IMAGE = "glass_image";
constexpr const char* CELL_MONTH = "cMonthCell";
constexpr const char* CELL_YEAR = "cYearCell";

// A post's `type`.
constexpr int TYPE_IMAGE = 1;
constexpr int TYPE_VIDEO = 2;

// Rows count from 1, so list row 2 holds item 1 of `modelRows()`.
constexpr Index HEADER{1, 1};
/// How near the end of the feed's rows the next page is asked for.
constexpr int ROWS_AHEAD = 9;
/// The visible cell, counted from 1, whose month the floating label names.
constexpr std::size_t LABELLED_CELL = 5;

constexpr int PREVIEW_TILES = 9;
constexpr int TILES_PER_LINE = 3;
constexpr double SETTING_LABEL_HEIGHT = 60;
constexpr double DEFAULT_HEADER_HEIGHT = 291;
/// The screen's height, for a host that cannot tell it.
constexpr double DEFAULT_SCREEN_HEIGHT = 758;

/// The widget button stands centred on the second line of tiles where that fits on the screen, else on the first.
double settingLabelTop(double header, double tile, double screen) {
    // With a header of 291, tiles of 120 and a screen of 758, the second line ends at 531 and
    // fits, so the button's top is 291 + 120 + 30 = 441. On a screen of 500 it would be 291 + 30 =
    // 321.
    const bool fitsSecondLine = header + 2 * tile <= screen;
    return header + (fitsSecondLine ? tile : 0) + (tile - SETTING_LABEL_HEIGHT) / 2;
}

}  // namespace

View ProfileGrid::build() {
    initListView();
    settingLabel_.font(16).bold().color(BLACK).align(Center).background(WHITE).radius(15).hidden().onTap([this] {
        context_.navigator().open({"InstallWidgetPage", {{"source", "profile_blur_guide"}}});
    });
    yearAndMonthLabel_.color(TEXT_FAINT).background(GROUND).padding(0, 0, 0, SIDE_MARGIN).opacity(0);

    // No header card has been filled yet, so this first place rests on the default heights until
    // `refreshSettingLabelTop()` works out the real one.
    const double tile = std::floor(helper_.grid.itemWidth());
    settingLabel_.marginTop(settingLabelTop(DEFAULT_HEADER_HEIGHT, tile, DEFAULT_SCREEN_HEIGHT));
    return ZStack{listView_.fillParent().marginSides(ProfileHelper::LIST_MARGIN).gone(),
                  settingLabel_.size(165, SETTING_LABEL_HEIGHT).gravity(CenterHorizontal), bar_.build(),
                  yearAndMonthLabel_.size(MatchParent, 40).marginTop(ProfileHelper::BAR_HEIGHT)}
        .fillParent()
        .padding(ProfileHelper::TOP_SPACING, 0, 0, 0)
        .background(GROUND);
}

// The list's callbacks read `profile_` and `preview_`, so both must be settled before the list
// reloads. Without a profile the bar keeps what it last showed.
void ProfileGrid::reload(const std::optional<Map>& profile, bool isBanScan) {
    profile_ = profile;
    if (profile) bar_.setData(*profile);
    handleListData(isBanScan);
    listView_.gone(false).reload();
}

// Call this once the header card has been laid out, since the button's place follows from the
// card's height. It hides the button while a newer profile is still awaited.
void ProfileGrid::refreshSettingLabelTop(bool isProfileCurrent) {
    const bool isShown = showsPreview() && isProfileCurrent;
    settingLabel_.hidden(!isShown);
    if (!isShown) return;
    const double header = infoCell_ ? std::floor(infoCell_->infoHeight()) : DEFAULT_HEADER_HEIGHT;
    const double tile = std::floor(helper_.grid.itemWidth());
    settingLabel_.marginTop(settingLabelTop(header, tile, std::floor(helper_.screenHeight)));
}

void ProfileGrid::showSchoolTip(std::string_view text) {
    auto* header = listView_.rowAt<InfoCell>(HEADER);
    // Without a header cell at hand, or once the list has scrolled down, the tip is dropped and
    // not put off.
    if (!header || listView_.offset() > 0) return nuv::println("can not show");
    nuv::println("cell != null");
    header->showSchoolTip(text);
}

void ProfileGrid::initListView() {
    initAdapter();
    listView_.clips(false)
        .padding(0, 0, context_.isIOS() ? context_.window().safeArea().bottom : 10, 0)
        .onScroll([this](double offset) { onScroll(offset); })
        .onSelect([this](int row) {
            const std::string kind = kindOf(row);
            // Taps on the header, on month and year rows and on blurred tiles open nothing from
            // here.
            if (kind == CELL_FEED_IMAGE || kind == CELL_FEED_VIDEO) gotoFeedList(modelRow(row).map("source"));
        })
        .onWillAppear([this](int row) {
            // With 40 feed rows the list ends at row 41, and the rows from 32 on ask for more as
            // they appear. With nine feed rows or fewer, even the header row is near enough.
            const bool isNearEnd = row > feed_.rows().size() - ROWS_AHEAD;
            if (feed_.hasMore() && isNearEnd && !showsPreview()) feed_.getFeedData(/*isRefresh=*/false);
        });
}

void ProfileGrid::initAdapter() {
    const auto fill = [this](auto& cell, int row) { cell.setData(modelRow(row).map("source")); };
    const auto fillHeader = [this](InfoCell& cell, int) {
        infoCell_ = &cell;
        cell.setData(profile_.value_or(Map()));
    };
    // The tiles start at row 2, below the header, so rows 2, 5 and 8 each open a line.
    const auto fillGlass = [this](FeedGlassEffectCell& cell, int row) {
        cell.setData(modelRow(row).map("source"), /*opensLine=*/(row - 2) % TILES_PER_LINE == 0);
    };

    listView_.rowCount([this] { return rowCount(); })
        .reuseId([this](int row) { return kindOf(row); })
        .spanSize([this](int row) { return columnsOf(row); })
        .cell<InfoCell>(CELL_INFO, fillHeader)
        .cell<EmptyCell>(CELL_NO_DATA, [](EmptyCell& cell, int) { cell.fillData("没有可查看的Kovira"); })
        .cell<EmptyCell>(CELL_ERROR, [](EmptyCell& cell, int) { cell.fillData("请求失败，稍后重试"); })
        .cell<FeedImageCell>(CELL_FEED_IMAGE, fill)
        .cell<FeedVideoCell>(CELL_FEED_VIDEO, fill)
        .cell<FeedGlassEffectCell>(CELL_GLASS_IMAGE, fillGlass)
        .cell<MonthCell>(CELL_MONTH, fill, helper_.grid)
        .cell<YearCell>(CELL_YEAR, fill, helper_.grid);
}

/// The preview is always nine tiles: the first posts, and after them a stock picture.
void ProfileGrid::handleListData(bool isBanScan) {
    // `listData()` holds the posts without month and year rows. With four posts, tiles 1 to 4 show
    // them and tiles 5 to 9 the stock picture. With no posts the preview stays empty, and the
    // no-data row shows instead.
    const Array& posts = feed_.listData();
    preview_ = Array();
    if (isBanScan && !posts.empty()) {
        const Map stock{{"source", Map{{"imgSmall", hostImage("/s1/u/bcajcjihj/personal_profile_empty_img.png")}}}};
        for (int index = 1; index <= PREVIEW_TILES; ++index) {
            preview_.add(index <= posts.size() ? posts.map(index) : stock);
        }
        // Scrolling is turned off below, so a list left part way down could not be brought back by
        // hand.
        listView_.scrollToOffset(0);
    }
    // The preview has no month column, so it does not keep to the grid's columns.
    listView_.layout(showsPreview() ? FlowLayout() : columnsLayout(context_, PostGridMetrics::COLUMNS))
        .scrolls(!showsPreview());
}

// At least one row follows the header, which leaves room for the no-data cell: no items give 2
// rows, 12 items give 13. Without a profile the single row is the failure cell.
int ProfileGrid::rowCount() const {
    return profile_ ? 1 + std::max(1, modelRows().size()) : 1;
}

// The order of the checks matters. Row 1 is the failure row without a profile and the header with
// one, and both must be ruled out before `modelRow()`, which would look for item 0. The preview
// comes before the post types, since its tiles can be real posts with a type of their own. Each
// kind returned here needs its cell registered in `initAdapter()`.
std::string ProfileGrid::kindOf(int row) const {
    if (!profile_) return CELL_ERROR;
    if (row == HEADER.row) return CELL_INFO;
    if (modelRows().empty()) return CELL_NO_DATA;
    if (showsPreview()) return CELL_GLASS_IMAGE;

    const Map item = modelRow(row);
    const std::int64_t type = item.map("source").integer("type");
    if (type == TYPE_VIDEO) return CELL_FEED_VIDEO;
    if (type == TYPE_IMAGE) return CELL_FEED_IMAGE;
    return item.integer("theme") == THEME_MONTH ? CELL_MONTH : CELL_YEAR;
}

int ProfileGrid::columnsOf(int row) const {
    // These rows have no item behind them that could be asked for its span.
    const bool isFullWidth = !profile_ || row == HEADER.row || modelRows().empty();
    return isFullWidth ? PostGridMetrics::COLUMNS : PostGridMetrics::spanSize(modelRow(row));
}

void ProfileGrid::onScroll(double offset) {
    const double alpha = barAlpha(offset);
    bar_.setAlpha(alpha);
    yearAndMonthLabel_.opacity(alpha);
    if (infoCell_) infoCell_->hideSchoolTip();
    updateYearAndMonth();
    PullToClose{.threshold = 80}.check(context_, offset);
}

/// Rises from 0 to 1 over the second half of the header card.
double ProfileGrid::barAlpha(double offset) const {
    // For a card 300 high, half is 150: offset 150 gives 0, 225 gives 0.5 and 300 gives 1. Once
    // the header has no cell in the list, the bar shows fully. The early return covers a card not
    // yet filled and keeps the division from meeting a zero.
    const double half = infoCell_ ? infoCell_->infoHeight() / 2 : 0;
    if (half <= 0) return 0;
    return listView_.rowAt<InfoCell>(HEADER) ? std::clamp((offset - half) / half, 0.0, 1.0) : 1;
}

void ProfileGrid::updateYearAndMonth() {
    const std::vector<Index> visible = listView_.visibleIndexes();
    if (visible.size() < LABELLED_CELL || showsPreview()) return;
    // A row without a `year_month` leaves the label as it was, and so does a list with fewer than
    // five visible cells.
    const std::string yearAndMonth = modelRow(visible[LABELLED_CELL - 1]).map("source").text("year_month");
    if (!yearAndMonth.empty()) yearAndMonthLabel_.text(yearAndMonth);
}

void ProfileGrid::gotoFeedList(const Map& post) {
    const std::string relation = profile_.value_or(Map()).text("relation");
    context_.navigator().open(
        {"KVPersonalFeed", feed_.viewerParams().put("relation", relation).put("feedId", post.text("id"))});
}

}  // namespace kovira::profile::profile
