#include "pages/groups/GroupManager/member/req_res_data_model.h"

#include <utility>

#include "pages/groups/GroupManager/member/cell_type.h"
#include "pages/groups/GroupManager/notify/notify_req_res_data_model.h"

namespace kovira::groups::groupmanager {
namespace {

/// After so many empty pages in a row, a server that says more remain is no longer believed.
constexpr int MAX_EMPTY_PAGES = 3;

}  // namespace

void ReqResDataModel::request(std::string_view groupId, const RowsCallback& onSuccess) {
    if (!paging_.remain || std::exchange(paging_.isRequesting, true)) return;
    httpClient_.post("group/memberList", {{"groupId", groupId}, {"page", std::to_string(paging_.page)}},
                     [this, generation = generation_, onSuccess](const HttpResult& result) {
                         if (generation != generation_) return;
                         paging_.isRequesting = false;
                         if (!result.success) return;
                         handleReply(result.data());
                         onSuccess(cellDataList_);
                     });
}

void ReqResDataModel::resetReqEnv() {
    paging_ = {};
    ++generation_;
}

void ReqResDataModel::handleReply(const Map& data) {
    self_ = signedInUser(context_);
    if (paging_.page == 1) {
        const Map extra = data.map("extra");
        cellDataList_.removeAll();
        handleHeader(extra);
        handleOwner(extra.array("owner"));
        addSection("管理员", extra.array("manager"));
        addSection("成员", data.array("list"));
    } else {
        cellDataList_.addAll(data.array("list"));
    }
    handleOther(data);
}

void ReqResDataModel::handleHeader(const Map& extra) {
    const std::string groupId = extra.text("groupId");
    auto& notify = context_.instance<NotifyReqResDataModel>();
    notify.updateNotifyType(groupId,
                            extra.map("self").map("groupSetting").text("notifyType", notify.notifyType(groupId)));
    cellDataList_.add(
        Map{{REUSED_ID_KEY, CELL_TYPE_HEADER}, {"groupName", extra.text("groupName")}, {"groupId", groupId}});
}

void ReqResDataModel::handleOwner(const Array& owners) {
    if (!owners.empty()) selfIsOwner_ = self_.is(owners.map(1).text("userId"));
    addSection("房主", owners);
}

void ReqResDataModel::handleOther(const Map& data) {
    ++paging_.page;
    paging_.emptyPages = data.array("list").empty() ? paging_.emptyPages + 1 : 0;
    paging_.remain = data.number("remain") > 0 && paging_.emptyPages < MAX_EMPTY_PAGES;
}

void ReqResDataModel::addSection(std::string_view title, const Array& people) {
    if (!people.empty()) cellDataList_.add(Map{{REUSED_ID_KEY, CELL_TYPE_TITLE}, {TITLE_KEY, title}}).addAll(people);
}

}  // namespace kovira::groups::groupmanager
