#pragma once

#include "pages/common/kit.h"
#include "pages/groups/GroupManager/notify/notify_req_res_data_model.h"

namespace kovira::groups::groupmanager {

/// The sheet on which the user chooses to be notified of all of a room's messages, or only of those that concern them.
class GroupNotifyPage {
public:
    explicit GroupNotifyPage(Context& context) : context_(context) {}

    void build();

private:
    /// One mode's name, and the tick that marks it as chosen.
    struct Choice {
        void mark(bool isChosen);

        Label label;
        Image tick = Image(hostImage("/s1/u/hfbahhidf/icon_notify_selected@3x.png"));
    };

    void initView();
    View choiceRow(Choice& choice, const char* mode);
    void updateUI();
    void choose(const char* mode);

    Context& context_;
    NotifyReqResDataModel& model_ = context_.instance<NotifyReqResDataModel>();
    std::string groupId_ = context_.window().extraInitMap().text("groupId");
    Choice all_{Label("全部消息")};
    Choice me_{Label("与我有关")};
};

}  // namespace kovira::groups::groupmanager
