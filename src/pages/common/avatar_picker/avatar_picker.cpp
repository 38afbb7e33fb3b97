/*
 * Shows a grid of people to pick from under a title, with a button on a shade at the bottom.
 * build() lays everything out with the list still hidden. resetListView() then takes the rows,
 * fits the columns and margins to their number, and reloads and reveals the list a little later.
 * What a tap or the button does is left to the options.
 */
#include "pages/common/avatar_picker/avatar_picker.h"

#include <utility>

#include "pages/common/avatar_picker/permission_cell.h"
#include "pages/common/avatar_picker/permission_constant.h"
#include "pages/common/avatar_picker/permission_empty_cell.h"
#include "pages/common/page_frame.h"

namespace kovira {
namespace {

constexpr double GRID_TOP = 30;
/// A single line stands lower.
constexpr double SINGLE_LINE_TOP = GRID_TOP + 76;
/// How far the shade reaches up over the grid.
constexpr double SHADE_OVERLAP = 38;
constexpr double RELOAD_DELAY = 0.1;

}  // namespace

void AvatarPicker::build(Options options) {
    options_ = std::move(options);
    initListAdapter();
    updateListViewContentInset();
    PullToClose{.threshold = 70}.watch(context_, listView_);

    // The list ends 38 below the shade's upper edge, so its bottom margin is 102 or 82.
    const double shadeHeight = isIPhoneX(context_) ? 140 : 120;
    View shade = ZStack{completeButton_.onTap(options_.onComplete).marginTop(40)}
                     .size(MatchParent, shadeHeight)
                     .gradient(GROUND, GROUND.withAlpha(0), Direction::BottomToTop);
    titleLabel_.text(options_.title).width(MatchParent).margins(29, SIDE_MARGIN, 0, SIDE_MARGIN);
    listView_.fillParent().marginBottom(shadeHeight - SHADE_OVERLAP).hidden();
    ZStack root = ZStack{VStack{titleLabel_, listView_}.fillParent(), shade.gravity(Bottom)}.fillParent().padding(
        context_.window().safeArea().top, 0, 0, 0);
    // Without its own ground the picker lets whatever lies behind it show through.
    if (options_.hasGround) root.background(GROUND);
    context_.window().add(root);
}

void AvatarPicker::initListAdapter() {
    const auto fill = [this](PermissionCell& cell, int row) { cell.setData(rows_.map(row)); };
    listView_.rowCount([this] { return rows_.size(); })
        .rowHeight([this](int) { return context_.instance<PermissionConstant>().cellHeight; })
        .reuseId([this](int row) { return isNoData(row) ? options_.noDataType : options_.userType; })
        .cell<PermissionCell>(options_.userType, fill, options_.userType)
        .cell<PermissionEmptyCell>(options_.noDataType, [](PermissionEmptyCell&, int) {})
        .onSelect([this](int row) { options_.onSelect(row); });
}

void AvatarPicker::resetListView(const Array& rows) {
    // The rows are stored before the layout is worked out, because the layout depends on their
    // number. The reload follows after a short delay, and the list is revealed only after the
    // reload.
    rows_ = rows;
    updateListViewContentInset();
    context_.after(RELOAD_DELAY, [this] {
        reloadData();
        showListView();
    });
}

void AvatarPicker::updateListViewContentInset() {
    const auto& grid = context_.instance<PermissionConstant>();
    const int count = rows_.size();
    // Tested before the count, so that the empty state gets a single column across the full width.
    if (isEmpty()) {
        layOutGrid(1, 0, grid.HORIZONTAL_MARGIN, GRID_TOP);
    } else if (count > 0 && count < grid.COLUMNS) {
        // A short line is centred. Two cells 80 wide with a spacing of 10 take 170, which leaves
        // margins of 102.5 on a screen 375 wide.
        const double lineWidth = count * grid.cellWidth + (count - 1) * grid.ITEM_SPACING;
        layOutGrid(count, grid.ITEM_SPACING, (grid.screenWidth - lineWidth) / 2, SINGLE_LINE_TOP);
    } else {
        // Exactly one full line keeps the usual margins but stands at 106, like a shorter one.
        // From the second line on, the grid starts at 30.
        layOutGrid(grid.COLUMNS, grid.fullLineSpacing(), grid.HORIZONTAL_MARGIN,
                   count == grid.COLUMNS ? SINGLE_LINE_TOP : GRID_TOP);
    }
}

// With a margin of 102.5 and a spacing of 10, iOS gets a margin of 92.5, and the layout's own edge
// spacing makes up the rest.
void AvatarPicker::layOutGrid(int columns, double itemSpacing, double sideMargin, double topMargin) {
    // An iOS waterfall puts the item spacing at its outer edges too.
    listView_.layout(WaterfallLayout{.columns = columns, .itemSpacing = itemSpacing})
        .marginSides(context_.isIOS() ? sideMargin - itemSpacing : sideMargin)
        .marginTop(topMargin);
}

void AvatarPicker::showListView() {
    // This delay comes on top of the one before the reload.
    if (options_.revealDelay > 0) {
        context_.after(options_.revealDelay, [this] { listView_.hidden(false); });
    } else {
        listView_.hidden(false);
    }
}

}  // namespace kovira
