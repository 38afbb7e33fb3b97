/*
 * Holds what both request pop-ups need: the way to a user's profile, and the alert for a full
 * friend list, which hands control back through its two callbacks.
 */
#include "pages/friends/requestdialog/common.h"

#include "host/native/kv_alert.h"

namespace kovira::friends::requestdialog {

void gotoPersonalProfile(Context& context, std::string_view remoteId, std::string_view source) {
    context.navigator().open(
        {"PersonalProfile", {{"remoteId", remoteId}, {"source", source}, {"bgIsClearAndCloseScale", 1}}});
}

void showFriendFullDialog(Context& context, std::function<void()> cancelClick, const std::function<void()>& okClick) {
    // okClick is copied because the parameter is a reference, which may be gone when the user
    // taps. The context is held by reference and has to outlive the alert.
    const auto askForMore = [&context, okClick] {
        context.toast().show("已反馈至开发团队，我们会尽快调整");
        okClick();
    };
    KVAlert(context)
        .setAlert("", "你的朋友数已到上限", AlertStyle::Alert)
        .addAction("我知道了", ActionStyle::Cancel, std::move(cancelClick))
        .addAction("我要更多朋友位置", ActionStyle::Default, askForMore)
        .show();
    context.track("friend_full_dialog_show");
}

}  // namespace kovira::friends::requestdialog
