/*
 * Shows who owns a share code and sends that person a friend request. initView fills the card from
 * the parsed code, apply posts the code, and handleReply turns the first reply into a toast or the
 * full-list alert. The page then closes, in the alert's case only after the user has answered it.
 */
#include "pages/friends/requestdialog/send_request_page.h"

#include "pages/common/event_names.h"
#include "pages/friends/friend_full.h"
#include "pages/friends/requestdialog/common.h"

namespace kovira::friends::requestdialog {

void SendRequestPage::initView() {
    const Map inviterInfo = data_.map("parseCodeResult").map("inviterInfo");
    // The card is shared, and this page has no use for its description or cancel button. A tap
    // outside the card closes the page instead.
    dialog_.tvDesc.gone();
    dialog_.tvCancel.gone();
    dialog_.tvTitle.text("添加朋友");
    dialog_.tvName.text(inviterInfo.text("name"));
    dialog_.ivAvatar.url(inviterInfo.text("avatar")).onTap([this] {
        gotoPersonalProfile(context_, inviter(), "window_parse_code");
    });
    dialog_.tvOk.text("申请").onTap([this] { apply(); });

    context_.window().add(ZStack{dialog_.dialogContent}.fillParent().onTap([this] { closePage(); }));
    context_.track("send_invite_pageshow", {{"remote_id", inviter()}, {"is_reg_page", isFromRegGuide() ? "1" : "0"}});
}

void SendRequestPage::apply() {
    const std::string shareCode = data_.text("shareCode");
    if (shareCode.empty()) return;
    httpHelper_.doPost(ErrorToast::Off, "/ext/kovira/relation/sendInvite",
                       {{"text", shareCode}, {"pageSource", isFromRegGuide() ? "reg_invitefirend_guide" : "window"}},
                       [this](const Reply& reply) { handleReply(reply); });
}

void SendRequestPage::handleReply(const Reply& reply) {
    // A call without an answer reaches no reply: the card stays, for another try.
    if (isAnswered_) return;
    // Set before the reply is handled, so that the reply to a second tap cannot toast, track or
    // close again.
    isAnswered_ = true;

    if (reply.code == FRIEND_FULL_CODE) {
        const auto close = [this] { closePage(); };
        showFriendFullDialog(context_, close, close);
        // Only the card goes. The window stays until one of the alert's actions calls close.
        dialog_.dialogContent.gone();
        return;
    }
    toastUnlessEmpty(context_, reply.message);
    // The message above is shown for success and failure alike, but only a success is tracked. The
    // event is posted only for the sign-up's invite step.
    if (reply.ok()) {
        if (isFromRegGuide()) postEvent(context_, SEND_INVITE_SUCCESS, NATIVE);
        context_.track("send_invite", {{"remote_id", inviter()}, {"invite_type", "single_code"}, {"source", "window"}});
    }
    closePage();
}

void SendRequestPage::closePage() {
    dialog_.dialogContent.gone();
    context_.navigator().close();
}

}  // namespace kovira::friends::requestdialog
