#pragma once

#include "pages/common/kit.h"
#include "pages/signin/Login/agreement_row.h"
#include "pages/signin/Login/sms_form.h"

namespace kovira::signin::login {

/// Takes a phone number, has a code texted to it, and leads on to the code's page.
class SendVerifyPage {
public:
    explicit SendVerifyPage(Context& context) : context_(context) {}

    void build();

private:
    static constexpr int PHONE_NUMBER_LENGTH = 11;

    enum class Attempt { First, Retry };

    void getVerifyCode();
    void trySendVerifyCode(const std::string& phoneNumber, Attempt attempt);
    void openCodePage(const std::string& phoneNumber);
    void retryLater(const std::string& phoneNumber);
    void giveUp(const HttpResult& result);
    void sendDnsEvent(bool isOpen);

    Context& context_;
    SmsForm form_{context_, "请输入手机号", PHONE_NUMBER_LENGTH};
    TickRow agreement_ = agreementRow(context_, Left);
};

}  // namespace kovira::signin::login
