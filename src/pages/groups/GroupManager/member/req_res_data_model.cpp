/*
 * Turns the replies of the member list into table rows. The first page rebuilds the list as
 * header, owner, managers and members, each group under its title; later pages only append
 * members. `page_` moves on after a success alone, and `generation_` separates replies from before
 * a reset from current ones.
 */
#include "pages/groups/GroupManager/member/req_res_data_model.h"

#include <utility>

#include "pages/groups/GroupManager/member/cell_type.h"
#include "pages/groups/GroupManager/notify/notify_req_res_data_model.h"

namespace kovira::groups::groupmanager {

void ReqResDataModel::request(std::string_view groupId, const RowsCallback& callback) {
    // The order matters: when no page remains, the flag is left untouched, so nothing is marked as
    // in flight without a request.
    if (!paging_.hasMore() || std::exchange(isRequesting_, true)) return callback(false, Array());
    httpClient_.post(
        "group/memberList", {{"groupId", groupId}, {"page", std::to_string(page_)}},
        [this, generation = generation_, groupId = std::string(groupId), callback](const HttpResult& result) {
            // A reply to a request from before `resetReqEnv` belongs to rows that the next first page replaces.
            if (generation != generation_) return;
            const bool asksAtOnce = result.success && handleReply(result.data());
            // Cleared before the callback, which may itself ask for the next page. A stale reply
            // has returned above and so cannot clear the flag of a newer request.
            isRequesting_ = false;
            callback(result.success, cellDataList_);
            if (asksAtOnce) request(groupId, callback);
        });
}

// The rows stay until the new first page arrives, so the list does not go blank meanwhile.
void ReqResDataModel::resetReqEnv() {
    page_ = 1;
    isRequesting_ = false;
    paging_.restart();
    ++generation_;
}

bool ReqResDataModel::handleReply(const Map& data) {
    self_ = signedInUser(context_);
    const Array members = data.array("list");
    // Owners and managers are rows of the first page as much as its members are.
    int addedPeople = members.size();
    if (page_ == 1) {
        const Map extra = data.map("extra");
        const Array owners = extra.array("owner");
        const Array managers = extra.array("manager");
        cellDataList_.removeAll();
        handleHeader(extra);
        handleOwner(owners);
        addSection("管理员", managers);
        addSection("成员", members);
        // A first page with 1 owner, 2 managers and no members counts 3 people, so it does not
        // pass for an empty one.
        addedPeople += owners.size() + managers.size();
    } else {
        cellDataList_.addAll(members);
    }
    return handleOther(data, addedPeople > 0);
}

void ReqResDataModel::handleHeader(const Map& extra) {
    const std::string groupId = extra.text("groupId");
    auto& notify = context_.instance<NotifyReqResDataModel>();
    // If the reply names no mode, the stored one is written back, so a missing value does not
    // change the user's choice.
    notify.updateNotifyType(groupId,
                            extra.map("self").map("groupSetting").text("notifyType", notify.notifyType(groupId)));
    cellDataList_.add(
        Map{{REUSED_ID_KEY, CELL_TYPE_HEADER}, {"groupName", extra.text("groupName")}, {"groupId", groupId}});
}

void ReqResDataModel::handleOwner(const Array& owners) {
    // Arrays count from 1. Only the first owner is compared with the user, and a reply without
    // owners keeps the earlier answer.
    if (!owners.empty()) selfIsOwner_ = self_.is(owners.map(1).text("userId"));
    addSection("房主", owners);
}

bool ReqResDataModel::handleOther(const Map& data, bool addedPeople) {
    ++page_;
    return paging_.askAtOnceAfter(data.number("remain") > 0, addedPeople);
}

void ReqResDataModel::addSection(std::string_view title, const Array& people) {
    if (!people.empty()) cellDataList_.add(Map{{REUSED_ID_KEY, CELL_TYPE_TITLE}, {TITLE_KEY, title}}).addAll(people);
}

}  // namespace kovira::groups::groupmanager
