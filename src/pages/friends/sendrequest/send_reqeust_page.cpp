/*
 * Shows an input bar, and sends what the user types as the message of a friend request. build
 * subscribes to the window's events before it adds the bar. After a successful request the
 * keyboard is dismissed, and the bar's dismiss callback closes the page. Other pages can follow it
 * through the appear, disappear and success events.
 */
#include "pages/friends/sendrequest/send_reqeust_page.h"

#include <utility>

#include "pages/common/event_names.h"

namespace kovira::friends::sendrequest {

void SendReqeustPage::build() {
    initEvent();
    buildCommentView();
    context_.window().add(ZStack{commentView_}.fillParent());
}

void SendReqeustPage::initEvent() {
    context_.window().onAppear([this] {
        // The window can appear more than once, but the event goes out only the first time.
        if (!std::exchange(hasAppear_, true)) postLifecycleEvent("send_request_page_appear");
    });
    context_.window().onDestroy([this] { postLifecycleEvent("send_request_page_disappear"); });
}

void SendReqeustPage::buildCommentView() {
    // On iOS the bar is 90 high and visible from the start. Elsewhere it fills the window and
    // stays gone until the keyboard begins to show.
    commentView_.size(MatchParent, context_.isIOS() ? 90 : MatchParent)
        .gravity(Bottom)
        .setPlaceholder(placeholder())
        .setOverlayViewColor(DIMMING)
        .setMaxLength(30)
        .setHasShowContentCount(true)
        .setHasShowSendIcon(false)
        .setHasShowSendTextBtn(true)
        .setHasContentEmpty(true)
        .setHasSendAutoDismiss(false)
        .hasShowGradualShade(true)
        .setSendCommentCallback([this](const std::string& text) { request(text); })
        .setBeginDismissKeyboardCallback([this] { context_.navigator().close(); })
        .setBeginShowKeyboardCallback([this] { commentView_.gone(false); })
        .gone(!context_.isIOS());
    // Delayed because build adds the bar to the window only after this method returns.
    context_.after(0.01, [this] { commentView_.showKeyboard(); });
}

std::string SendReqeustPage::placeholder() const {
    constexpr const char* fallback = "给ta捎句话更容易被通过哦～";
    const std::string stored = context_.utility().getUserString("invite_reason_default", fallback);
    // The default passed above does not cover a stored text that is empty, so that case is caught
    // here.
    return stored.empty() ? fallback : stored;
}

void SendReqeustPage::request(const std::string& reason) {
    // Ignores further taps while a request is under way. The last callback below lifts the guard,
    // so the user can try again.
    if (std::exchange(isSend_, true)) return;
    context_.track("send_invite", parseMap(extraInitMap_.text("logMapStr")).value_or(Map()));

    Map params{{"reason", reason}};
    for (const char* key : {"remoteid", "type", "pageSource", "groupId", "transmit"}) {
        params.put(key, extraInitMap_.text(key));
    }
    httpHelper_.doPost(
        ErrorToast::On, "ext/kovira/relation/acceptRecommend", params,
        [this](const Reply& reply) {
            // On a refusal the bar stays open with the keyboard up.
            if (!reply.ok()) return;
            postEvent(context_, SEND_REQUEST_SUCCESS, NATIVE + ZQ + ZYL, extraInitMap_);
            // This is also what closes the page, through the callback set in buildCommentView.
            commentView_.dismissKeyboard();
            context_.toast().show("已发送朋友申请");
        },
        [this] { isSend_ = false; });
}

void SendReqeustPage::postLifecycleEvent(std::string_view name) {
    postEvent(context_, name, NATIVE + ZYL, Map{{"lifecycleSource", extraInitMap_.text("lifecycleSource")}});
}

}  // namespace kovira::friends::sendrequest
