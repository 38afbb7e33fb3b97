/*
 * Runs the page where the texted code is typed. The label beside the input shows the count-down
 * and then serves as the resend button; resend_ decides whether a tap on it counts. A successful
 * resend starts the count-down anew, while login hands number and code to the native login
 * manager.
 */
#include "pages/signin/Login/verify_code_login_page.h"

#include "host/native/kv_login_manager.h"
#include "runtime/nuv/interp.h"

namespace kovira::signin::login {
namespace {

constexpr int COUNTDOWN_SECOND = 60;

}  // namespace

void VerifyCodeLoginPage::build() {
    form_.build({
        .title = "验证码已发送\n至 +86 " + phoneNumber_,
        .trailing = tvCountdown_.height(MatchParent).padding(0, 0, 0, 12).onTap([this] { reSendVerifyCode(); }),
        .onNext = [this] { login(); },
    });
    startTimmer();
}

void VerifyCodeLoginPage::startTimmer() {
    countDown(COUNTDOWN_SECOND);
}

void VerifyCodeLoginPage::countDown(int seconds) {
    // Takes one off before showing: a start at 60 shows "59 s" at once and offers the resend 59
    // seconds later. Only an exact 0 ends the chain, so seconds must be at least 1.
    const int left = seconds - 1;
    if (left == 0) {
        resend_ = Resend::Offered;
        tvCountdown_.text("重新获取");
        return;
    }
    resend_ = Resend::CountingDown;
    tvCountdown_.text(std::to_string(left) + " s");
    context_.after(1, [this, left] { countDown(left); });
}

void VerifyCodeLoginPage::reSendVerifyCode() {
    if (resend_ != Resend::Offered) return nuv::println("reSendVerifyCode: not now");

    nuv::println("reSendVerifyCode");
    // Set before the request, so that a second tap meanwhile is turned away. Two successes would
    // run two count-downs on one label.
    resend_ = Resend::UnderWay;
    // A call without an answer fails as a refusal does: "发送失败", and the label offers the resend again.
    sendSmsCode(context_, phoneNumber_, [this](const HttpResult& result) {
        resend_ = Resend::Offered;
        if (result.success) return startTimmer();
        showSendFailure(context_, result);
    });
}

void VerifyCodeLoginPage::login() {
    if (form_.text().empty()) return context_.toast().show("请输入验证码");
    context_.window().endEditing();
    context_.native().loginManager().login({{"phoneNumber", phoneNumber_}, {"verifyCode", form_.text()}});
}

}  // namespace kovira::signin::login
