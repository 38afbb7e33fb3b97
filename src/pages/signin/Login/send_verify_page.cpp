#include "pages/signin/Login/send_verify_page.h"

#include "pages/signin/Login/routes.h"
#include "runtime/nuv/interp.h"

namespace kovira::signin::login {
namespace {

constexpr const char* SWITCH_DNS_EVNET = "switch_dns_event";
/// The time that the native app gets to switch its DNS.
constexpr double RETRY_DELAY = 1;

}  // namespace

void SendVerifyPage::build() {
    form_.build({
        .title = "嗨，朋友！\n请填写你的手机号",
        .leading = Label("+86").font(TITLE).color(TEXT_FAINT).marginRight(14),
        .footer = agreement_,
        .onNext = [this] { getVerifyCode(); },
    });
}

void SendVerifyPage::getVerifyCode() {
    const std::string phoneNumber = form_.text();
    if (phoneNumber.empty()) return context_.toast().show("请输入手机号");
    if (phoneNumber.size() != PHONE_NUMBER_LENGTH) return context_.toast().show("手机号格式有误");
    if (!checkAgreed(context_, agreement_)) return;

    context_.window().endEditing();
    context_.toast().showLoading();
    trySendVerifyCode(phoneNumber, Attempt::First);
}

void SendVerifyPage::trySendVerifyCode(const std::string& phoneNumber, Attempt attempt) {
    // A network fault is what the DNS switch is for, so a call without an answer fails the attempt as a refusal does.
    // The indicator ends however the attempt ends; only the retry brings it back.
    sendSmsCode(context_, phoneNumber, [this, phoneNumber, attempt](const HttpResult& result) {
        context_.toast().endLoading();
        if (result.success) return openCodePage(phoneNumber);
        if (attempt == Attempt::First) return retryLater(phoneNumber);
        giveUp(result);
    });
}

void SendVerifyPage::openCodePage(const std::string& phoneNumber) {
    // After a good retry the DNS switch stays on: it is what got the request through.
    context_.navigator().open(
        {VERIFY_CODE_LOGIN_ROUTE, {{"source", "zyl"}, {"extraInfo", Map{{"phoneNumber", phoneNumber}}}}});
}

void SendVerifyPage::retryLater(const std::string& phoneNumber) {
    context_.toast().showLoading();
    sendDnsEvent(true);
    nuv::println("sendSmsCode failed, retry 1");
    context_.after(RETRY_DELAY, [this, phoneNumber] { trySendVerifyCode(phoneNumber, Attempt::Retry); });
}

void SendVerifyPage::giveUp(const HttpResult& result) {
    sendDnsEvent(false);
    showSendFailure(context_, result);
}

void SendVerifyPage::sendDnsEvent(bool isOpen) {
    postEvent(context_, SWITCH_DNS_EVNET, ALL_RUNTIMES, Map{{"isOpen", isOpen ? 1 : 0}});
}

}  // namespace kovira::signin::login
