/*
 * Shows the phone number from the window's parameters and offers to sign in with it. The "source"
 * parameter decides the carrier's name, and the title and address of its agreement are both
 * derived from that. The one-tap button needs the tick first, while the link below it leads to the
 * code page without one.
 */
#include "pages/signin/Login/auto_login_page.h"

#include "host/native/kv_login_manager.h"
#include "pages/signin/Login/agreement_row.h"
#include "pages/signin/Login/routes.h"
#include "pages/signin/common_view.h"

namespace kovira::signin::login {
namespace {

/// Up to this height, the logo moves to the top to leave the controls room.
constexpr double SMALL_SCREEN_HEIGHT = 667;

}  // namespace

// carrierAgreementLink() already reads the carrier here. That works because `urlParams_` and
// `sourceType_` are declared before `agreement_` and so are initialised first; keep that order in
// the class.
AutoLoginPage::AutoLoginPage(Context& context)
    : context_(context), agreement_(agreementRow(context, Center, {{"以及"}, carrierAgreementLink()})) {}

void AutoLoginPage::build() {
    context_.window().add(ZStack{buildLogo(), buildControls()}.fillParent().background(BLACK));
}

View AutoLoginPage::buildLogo() const {
    return Image(context_.isIOS() ? hostImage("/s1/u/ffdjfcjaj/img_login_logo2.png") : appImage("login_logo"))
        .size(200, 170)
        .fit()
        .gravity(CenterHorizontal)
        .marginTop(context_.device().screenHeight(0) <= SMALL_SCREEN_HEIGHT ? 20 : 172);
}

View AutoLoginPage::buildControls() {
    Label changeNumber = Label("更换手机号").font(BODY).color(TEXT_SECONDARY).padding(0, 20, 0, 20);

    return VStack{Label("验证手机号").font(TITLE),
                  Label("+86 " + urlParams_.text("phoneNumber")).font(30).bold().margins(8, 0, 6, 0),
                  Label(" 认证服务由" + sourceTypeName() + "统一认证服务").font(CAPTION).color(TEXT_FAINT),
                  agreement_.margins(40, 24, 16, 24),
                  mainButton("一键登录").onTap([this] { login(); }),
                  changeNumber.height(44).marginTop(8).onTap([this] { pushSendLoginVerifyCodeGoto(); })}
        .alignChildren(CenterHorizontal)
        .width(MatchParent)
        .gravity(Bottom)
        .marginBottom(bottomGap(context_));
}

Span AutoLoginPage::carrierAgreementLink() {
    // The title is fixed when the page is constructed, but the address is worked out on each tap.
    return link(renzhengString(), [this] {
        // The web page goes by a different route name on iOS, and both take the address as "url".
        const char* browser = context_.isIOS() ? "AotoLoginAgremment" : "BrowserGoto";
        context_.navigator().open({browser, {{"url", showHTMLProtocolRelated()}}});
    });
}

std::string AutoLoginPage::sourceTypeName() const {
    if (sourceType_ == "10086") return "移动";
    if (sourceType_ == "10010") return "联通";
    if (sourceType_ == "10000") return "电信";
    return "";
}

// For "10010" this gives "《中国联通认证服务协议》".
std::string AutoLoginPage::renzhengString() const {
    const std::string carrier = sourceTypeName();
    return carrier.empty() ? "" : "《中国" + carrier + "认证服务协议》";
}

// For "10086" the address ends in "/agreements/carrier-10086.html". The name check comes first, so
// an unlisted number never gets into an address.
std::string AutoLoginPage::showHTMLProtocolRelated() const {
    if (sourceTypeName().empty()) return "";
    return context_.addresses().pageHost + "/agreements/carrier-" + sourceType_ + ".html";
}

void AutoLoginPage::login() {
    // The native login gets the window's parameters as they are, and only once the tick is on;
    // otherwise checkAgreed() has already shown the toast.
    if (checkAgreed(context_, agreement_)) context_.native().loginManager().oneKeyLogin(context_.window().urlParams());
}

void AutoLoginPage::pushSendLoginVerifyCodeGoto() {
    context_.navigator().open({SEND_VERIFY_CODE_ROUTE, {{"showType", "push"}}});
}

}  // namespace kovira::signin::login
