#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::groupmanager {

// Which of a room's messages notify the user.
inline constexpr const char* NOTIFY_ALL = "all";
inline constexpr const char* NOTIFY_ME = "me";

/// The user's notification mode for each room, on the server and in the store. Used through `Context::instance`.
class NotifyReqResDataModel {
public:
    explicit NotifyReqResDataModel(Context& context) : context_(context) {}

    /// Changes the mode and shows the outcome. Does nothing while another change is in flight.
    void request(const std::string& groupId, const std::string& mode, const std::function<void()>& onSuccess);
    std::string notifyType(const std::string& groupId) const;
    /// Stores the mode, and tells the native app even if it is the same as before.
    void updateNotifyType(const std::string& groupId, std::string_view mode);

private:
    Context& context_;
    bool isRequesting_ = false;
};

}  // namespace kovira::groups::groupmanager
