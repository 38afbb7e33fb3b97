/*
 * Lays out the screen that the phone-number page and the code page share, and sends the request
 * that texts a code. A page hands its parts to build, which places them, ties onNext to the next
 * button and focuses the input after a delay. The tap handlers and the timer capture this, so the
 * form must live as long as they can run.
 */
#include "pages/signin/Login/sms_form.h"

#include <utility>

#include "pages/common/page_frame.h"
#include "pages/signin/common_view.h"

namespace kovira::signin::login {
namespace {

constexpr double FOCUS_DELAY = 0.5;

}  // namespace

SmsForm::SmsForm(Context& context, std::string_view placeholder, int maxLength) : context_(context) {
    input_.placeholder(placeholder).maxLength(maxLength).keyboard(KeyboardKind::Number).font(TITLE).cursorColor(ACCENT);
}

void SmsForm::build(Content content) {
    // On a short screen the gaps above title, input and footer shrink from 80 + 36 + 14 = 130 to
    // 38 + 10 + 6 = 54, which moves the input row up.
    const bool isShort = isShortScreen(context_);
    VStack contentRoot{Label(content.title)
                           .font(isShort ? 19 : 24)
                           .bold()
                           .lines(2)
                           .align(Center)
                           .width(MatchParent)
                           .marginTop(isShort ? 38 : 80),
                       buildInput(content).marginTop(isShort ? 10 : 36),
                       content.footer.margins(isShort ? 6 : 14, SIDE_MARGIN, 0, SIDE_MARGIN)};

    context_.window().add(ZStack{contentRoot.fillParent().marginTop(isIPhoneX(context_) ? 40 : 0), buildBack(),
                                 next_.nextView().onTap(std::move(content.onNext))}
                              .fillParent()
                              .background(BLACK)
                              .onTap([this] { context_.window().endEditing(); }));
    context_.after(FOCUS_DELAY, [this] { input_.focus(); });
}

View SmsForm::buildBack() {
    return Image(appImage("icon_back")).size(45, 45).marginTop(topGap(context_, 48)).onTap([this] {
        context_.navigator().close();
    });
}

View SmsForm::buildInput(Content& content) {
    // Only the input has a weight, so it takes the width that the leading and trailing views
    // leave. A tap on the row beside it focuses it too.
    return HStack{content.leading, input_.weight(1).height(MatchParent), content.trailing}
        .alignChildren(CenterVertical)
        .size(MatchParent, 70)
        .marginSides(SIDE_MARGIN)
        .padding(0, 20, 0, 20)
        .radius(CORNER_RADIUS)
        .background(OUTLINE)
        .onTap([this] { input_.focus(); });
}

namespace {

constexpr const char* SEND_SMS_CODE = "ext/kovira/login/sendSmsCode";

// The country code goes in a field of its own, so the phone number must come without "+86".
Map smsCodeParams(std::string_view phoneNumber) {
    return {{"phone", phoneNumber}, {"country", "+86"}};
}

}  // namespace

void sendSmsCode(Context& context, std::string_view phoneNumber, HttpClient::Completion onEnd) {
    // The client is a temporary and gone before the answer comes, so onEnd must not rely on it.
    HttpClient(context).post(SEND_SMS_CODE, smsCodeParams(phoneNumber), std::move(onEnd));
}

void showSendFailure(Context& context, const HttpResult& result) {
    // The fallback is used when errcode is missing or negative, or when there is no errmsg.
    toastUnlessEmpty(context, getToast(result.response, "发送失败"));
}

}  // namespace kovira::signin::login
