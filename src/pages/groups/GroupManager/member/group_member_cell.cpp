/*
 * Fills one person's row and acts on its touches. A tap opens the profile; a long press asks
 * `ReqResDataModel` whether the user may change this person's role, and if so offers the one
 * change that fits the present role, which `OwnerApi` then sends.
 */
#include "pages/groups/GroupManager/member/group_member_cell.h"

#include <cmath>

#include "host/native/kv_alert.h"
#include "pages/common/name_line.h"
#include "pages/groups/GroupManager/member/owner_api.h"
#include "pages/groups/GroupManager/member/req_res_data_model.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr double ROLE_MANAGER = 2;

}  // namespace

void GroupMemberCell::build(Cell cell) {
    cell.add(root_.add(iconView_, nameLine(nickLabel_.marginLeft(12), tagLabel_.marginLeft(8)))
                 .alignChildren(CenterVertical)
                 .size(MatchParent, 70)
                 .padding(0, SIDE_MARGIN, 0, SIDE_MARGIN));
}

void GroupMemberCell::fillData(const Map& row) {
    const std::string role = row.text("groupRole");
    iconView_.url(row.text("avatar"));
    nickLabel_.text(row.text("name"));
    // Without a role the tag is gone altogether, not an empty pill beside the name.
    tagLabel_.text(role).gone(role.empty());
    // The handlers capture the row by value and are set at each fill, because a reused cell goes
    // on to show other people.
    root_.onTap([this, row] { gotoProfile(row.text("userId")); });
    root_.onLongPress([this, row] { showRoleActions(row); });
}

void GroupMemberCell::gotoProfile(const std::string& userId) {
    if (userId.empty()) return;
    context_.navigator().open({"PersonalProfile", {{"remoteId", userId}, {"source", "group_manager"}}});
}

void GroupMemberCell::showRoleActions(const Map& row) {
    const std::string userId = row.text("userId");
    // For anybody but the owner, and on the owner's own row, a long press does nothing.
    if (!context_.instance<ReqResDataModel>().canChangeRoleOf(userId)) return;

    // The fraction is dropped before comparing, so 2 and 2.5 both count as a manager.
    const bool isManager = std::floor(row.number("groupRoleType")) == ROLE_MANAGER;
    const auto change = isManager ? OwnerApi::Change::RemoveManager : OwnerApi::Change::MakeManager;
    KVAlert(context_)
        .setAlert("用户：" + row.text("name"), "", AlertStyle::Sheet)
        .addAction(isManager ? "取消管理员" : "设为管理员", ActionStyle::Default,
                   [this, userId, change] { context_.instance<OwnerApi>().request(userId, change); })
        .addAction("取消")
        .show();
}

}  // namespace kovira::groups::groupmanager
