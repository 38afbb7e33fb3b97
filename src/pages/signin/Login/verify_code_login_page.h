#pragma once

#include "pages/common/kit.h"
#include "pages/signin/Login/sms_form.h"

namespace kovira::signin::login {

/// Takes the texted code and hands it to the native app. After a count-down, a new code can be asked for.
class VerifyCodeLoginPage {
public:
    explicit VerifyCodeLoginPage(Context& context) : context_(context) {}

    void build();

private:
    enum class Resend { CountingDown, Offered, UnderWay };

    void startTimmer();
    void countDown(int seconds);
    void reSendVerifyCode();
    void login();

    Context& context_;
    std::string phoneNumber_ = context_.window().urlParams().text("phoneNumber");
    SmsForm form_{context_, "请输入6位验证码", 6};
    Label tvCountdown_ = Label().font(BODY).bold().color(ACCENT);
    Resend resend_ = Resend::CountingDown;
};

}  // namespace kovira::signin::login
