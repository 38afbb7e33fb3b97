/*
 * Shows a room's people and keeps the list in step with events. `build` hands the room to
 * `OwnerApi`, subscribes, lays out the table and asks for the first page; later pages are asked
 * for as rows near the end appear. The model owns the paging and the rows, and each successful
 * reply replaces `cellDataList_` with all rows so far. A change of role comes back as a refresh
 * event, which starts the paging over.
 */
#include "pages/groups/GroupManager/member/group_list_page.h"

#include "pages/common/event_names.h"
#include "pages/common/page_frame.h"
#include "pages/groups/GroupManager/common.h"
#include "pages/groups/GroupManager/member/cell_type.h"
#include "pages/groups/GroupManager/member/group_header_cell.h"
#include "pages/groups/GroupManager/member/group_member_cell.h"
#include "pages/groups/GroupManager/member/group_title_cell.h"
#include "pages/groups/GroupManager/member/owner_api.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr double CLOSE_THRESHOLD_Y = 80;
/// The next page is asked for when one of so many last rows appears.
constexpr int PRELOAD_ROWS = 4;

}  // namespace

// `OwnerApi` is reached through the context and sends the room id it was last given, so it gets
// this page's id before a long press can use it.
void GroupListPage::build() {
    context_.instance<OwnerApi>().setGroupId(groupId_);
    initNotify();
    initView();
    initData();
}

void GroupListPage::initNotify() {
    // Without the check for an empty id, a page that was opened without one would close on an
    // event that names no room.
    onEvent(context_, QUIT_GROUP_CHAT, [this](const Map& room) {
        if (!groupId_.empty() && room.text("groupId") == groupId_) context_.navigator().close();
    });
    onEvent(context_, USER_INFORMATION_UPDATE_REMARK,
            [this](const Map& change) { changeRemark(change.text("remoteId"), change.text("remark")); });
    // The reset has to come first: the model refuses a request while another is in flight or when
    // no page remains.
    onEvent(context_, REFRESH_MEMBER_PAGE_DATA, [this] {
        model_.resetReqEnv();
        initData();
    });
}

void GroupListPage::initView() {
    initAdapter();
    PullToClose{.threshold = CLOSE_THRESHOLD_Y}.watch(context_, tableView_);
    context_.window().add(
        VStack{navView(context_, "更多"), tableView_.fillParent().padding(0, 0, context_.window().safeArea().bottom, 0)}
            .fillParent());
}

void GroupListPage::initAdapter() {
    const auto fill = [this](auto& cell, int row) { cell.fillData(cellDataList_.map(row)); };
    tableView_.rowCount([this] { return cellDataList_.size(); })
        .reuseId([this](int row) { return reuseIdOf(row); })
        .cell<GroupHeaderCell>(CELL_TYPE_HEADER, fill)
        .cell<GroupTitleCell>(CELL_TYPE_TITLE, fill)
        .cell<GroupMemberCell>(CELL_TYPE_GROUP_MEMBER, fill)
        .onWillAppear([this](int row) {
            // Rows count from 1, so with 20 rows the rows 17 to 20 ask for more. Several may ask
            // for the same page; the model refuses all but the first.
            if (reuseIdOf(row) == CELL_TYPE_GROUP_MEMBER && row > cellDataList_.size() - PRELOAD_ROWS) initData();
        });
}

void GroupListPage::initData() {
    model_.request(groupId_, [this](bool success, const Array& rows) {
        // A refused request also arrives here as a failure, so the rows on screen stay as they
        // are.
        if (!success) return;
        cellDataList_ = rows;
        tableView_.reload();
    });
}

// Rows of people come from the server as they are, so whatever is neither header nor title is
// shown as a member.
std::string GroupListPage::reuseIdOf(int row) const {
    const std::string id = cellDataList_.map(row).text(REUSED_ID_KEY);
    return id == CELL_TYPE_HEADER || id == CELL_TYPE_TITLE ? id : CELL_TYPE_GROUP_MEMBER;
}

// Changes the first row of that person and stops. An empty remark is ignored, so the name shown
// before stays.
void GroupListPage::changeRemark(std::string_view remoteId, std::string_view remark) {
    if (remoteId.empty() || remark.empty()) return;
    for (Map& row : cellDataList_.maps()) {
        if (row.text("userId") != remoteId) continue;
        row.put("name", remark);
        return tableView_.reload();
    }
}

}  // namespace kovira::groups::groupmanager
