/*
 * Shows a list in two sections: a header cell across the full width, then one cell for each record
 * of `friendList_`. A tap on a friend posts a request for help; on success the friend's record is
 * marked and its row is reloaded, so that what a cell shows comes from the record. The cell and
 * request callbacks capture `this`, so the view must outlive both the list and a pending request.
 */
#include "pages/activities/activityprops/home/no_permission_and_friend_view.h"

#include "pages/activities/activityprops/home/help_cells.h"
#include "pages/activities/props/common.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::activityprops {
namespace {

constexpr const char* EMPTY_CELL = "emptyCell";
constexpr const char* FRIEND_CELL = "friendCell";
constexpr int HEADER_SECTION = 1;

}  // namespace

View NoPermissionAndFriendView::build() {
    initAdapter();
    PullToClose{.threshold = 100}.watch(context_, collectionView_);
    if (context_.isIOS()) collectionView_.padding(0, 0, context_.device().homeIndicatorHeight + 10, 0);
    collectionView_.fillParent().margins(20, SIDE_MARGIN, 0, SIDE_MARGIN);
    return VStack{collectionView_}.size(MatchParent, SHEET_HEIGHT);
}

// The header cell spans all the columns and a friend takes one, so the header's single row fills a
// line of its own. The row count is read from `friendList_` at each call; an empty list leaves
// just the header.
void NoPermissionAndFriendView::initAdapter() {
    const double gridWidth = context_.device().screenWidth(800) - 2 * SIDE_MARGIN;
    const auto fillHeader = [this](FriendEmptyCell& cell, Index) { cell.fillData(scene_); };
    const auto fillFriend = [this](FriendHelpCell& cell, Index index) {
        cell.fillData(friendList_.map(index.row), [this, index] { askForHelp(index); });
    };
    collectionView_.layout(columnsLayout(context_, FriendHelpCell::COLUMNS))
        .sections(2, [this](int section) { return section == HEADER_SECTION ? 1 : friendList_.size(); })
        .reuseId([](Index index) { return index.section == HEADER_SECTION ? EMPTY_CELL : FRIEND_CELL; })
        .spanSize([](Index index) { return index.section == HEADER_SECTION ? FriendHelpCell::COLUMNS : 1; })
        .cell<FriendEmptyCell>(EMPTY_CELL, fillHeader, gridWidth)
        .cell<FriendHelpCell>(FRIEND_CELL, fillFriend, gridWidth);
}

void NoPermissionAndFriendView::askForHelp(Index index) {
    const Map params{{"source", "3"}, {"friendId", friendList_.map(index.row).text("userId")}};
    props::postOrToast(context_, "prop/activity/proxyHitNotice", params, [this, index](const HttpResult& result) {
        if (!result.success) return;
        // The record takes the mark: by now the cell that was tapped may show someone else.
        friendList_.map(index.row).put("askHelpStatus", 1);
        // Must follow the mark, since the reload fills the cell from the record again.
        collectionView_.reloadRow(index);
    });
}

}  // namespace kovira::activities::activityprops
