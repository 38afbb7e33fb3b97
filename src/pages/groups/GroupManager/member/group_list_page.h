#pragma once

#include "pages/common/kit.h"
#include "pages/groups/GroupManager/member/req_res_data_model.h"

namespace kovira::groups::groupmanager {

/// A room's "更多" page: three actions for the room, then its owner, its managers and its members.
class GroupListPage {
public:
    explicit GroupListPage(Context& context) : context_(context) {}

    void build();

private:
    void initNotify();
    void initView();
    void initAdapter();
    void initData();
    std::string reuseIdOf(int row) const;
    void changeRemark(std::string_view remoteId, std::string_view remark);

    Context& context_;
    ReqResDataModel& model_ = context_.instance<ReqResDataModel>();
    std::string groupId_ = context_.window().extraInitMap().text("groupId");
    Array cellDataList_;
    List tableView_;
};

}  // namespace kovira::groups::groupmanager
