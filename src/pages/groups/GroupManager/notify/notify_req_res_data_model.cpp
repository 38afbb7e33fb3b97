/*
 * Keeps a room's notification mode in the user's store and announces each write to all runtimes. A
 * choice by the user goes to the server first and is stored only after a success;
 * `updateNotifyType` can also be called directly with a mode already known.
 */
#include "pages/groups/GroupManager/notify/notify_req_res_data_model.h"

#include <utility>

#include "pages/groups/GroupManager/common.h"

namespace kovira::groups::groupmanager {
namespace {

constexpr RoomAction UPDATE_SETTING{.path = "group/updateGroupMemberSetting", .successText = "设置完成"};

// Each room has its own key: room 42 is kept under "ReceiveMessageNotifyType-42".
std::string storeKey(const std::string& groupId) {
    return "ReceiveMessageNotifyType-" + groupId;
}

}  // namespace

void NotifyReqResDataModel::request(const std::string& groupId, const std::string& mode,
                                    const std::function<void()>& onSuccess) {
    // A call dropped here shows no toast and never reaches `onSuccess`.
    if (std::exchange(isRequesting_, true)) return;
    UPDATE_SETTING.post(context_, {{"groupId", groupId}, {"notifyType", mode}},
                        [this, groupId, mode, onSuccess](bool success, const std::string& message) {
                            // Cleared on failure too, or no further change could be sent.
                            isRequesting_ = false;
                            context_.toast().show(message);
                            if (!success) return;
                            updateNotifyType(groupId, mode);
                            onSuccess();
                        });
}

std::string NotifyReqResDataModel::notifyType(const std::string& groupId) const {
    // A room with no stored mode counts as notifying of everything.
    return context_.utility().getUserString(storeKey(groupId), NOTIFY_ALL);
}

void NotifyReqResDataModel::updateNotifyType(const std::string& groupId, std::string_view mode) {
    // Stored before the event is posted, so a listener that reads the store finds the new mode.
    context_.utility().saveUserString(storeKey(groupId), mode);
    postEvent(context_, "GroupNotifyReceiveMessageStatus", ALL_RUNTIMES,
              Map{{"notifyType", mode}, {"groupId", groupId}});
}

}  // namespace kovira::groups::groupmanager
