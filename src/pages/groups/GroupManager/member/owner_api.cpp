/*
 * Posts a change of one person's role, shows the outcome, and after a success announces that the
 * member list is out of date.
 */
#include "pages/groups/GroupManager/member/owner_api.h"

#include "pages/groups/GroupManager/common.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr RoomAction SET_ADMIN{.path = "group/setAdmin", .successText = "操作成功"};

}  // namespace

void OwnerApi::request(std::string_view adminId, Change change) {
    // The room is the one last given to `setGroupId`, which has to be called before.
    const Map params{{"groupId", groupId_}, {"adminId", adminId}, {"type", change == Change::MakeManager ? "1" : "2"}};
    SET_ADMIN.post(context_, params, [this](bool success, const std::string& message) {
        context_.toast().show(message);
        if (success) postEvent(context_, REFRESH_MEMBER_PAGE_DATA, ALL_RUNTIMES, Map());
    });
}

}  // namespace kovira::groups::groupmanager
