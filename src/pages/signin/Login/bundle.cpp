/*
 * Ties the sign-in pages to the shell. An entry name leads to a function that makes one page and
 * has it build its views, and a route name leads to an entry. The pages move on by route name, so
 * GuidePage can open the next page without knowing its class.
 */
#include "host/shell/bundle.h"

#include "pages/signin/Login/auto_login_page.h"
#include "pages/signin/Login/guide_page.h"
#include "pages/signin/Login/register_page.h"
#include "pages/signin/Login/routes.h"
#include "pages/signin/Login/send_verify_page.h"
#include "pages/signin/Login/verify_code_login_page.h"
#include "runtime/nuv/interp.h"

namespace kovira::signin::login {
namespace {

// Adds no view: this entry only prints a line.
void main(Context& /*context*/) {
    nuv::println("hello world");
}

void guidePage(Context& context) {
    // Tap handlers in the page capture `this`, so the page must outlive this call. A local object
    // would be gone before the first tap.
    context.make<GuidePage>().build();
}

void autoLoginPage(Context& context) {
    context.make<AutoLoginPage>().build();
}

void sendVerifyPage(Context& context) {
    context.make<SendVerifyPage>().build();
}

void verifyLoginPage(Context& context) {
    context.make<VerifyCodeLoginPage>().build();
}

void registerPage(Context& context) {
    context.make<RegisterPage>().create();
}

}  // namespace

// The second text of a route has to match the first text of an entry, as "autoLoginIndex" does.
Bundle bundle() {
    return {
        .folder = "Login",
        .id = 1003814,
        .version = "2.3.0",
        .entries = {{"guideIndexNuv", "启动页", guidePage},
                    {"autoLoginIndex", "一键登录", autoLoginPage},
                    {"sendVerifyIndex", "填写手机号", sendVerifyPage},
                    {"verifyLoginIndex", "填写验证码", verifyLoginPage},
                    {"RegisterIndexNuv", "完成注册", registerPage},
                    {"indexNuv", "空白入口", main}},
        .routes = {{ONE_KEY_LOGIN_ROUTE, "autoLoginIndex"},
                   {SEND_VERIFY_CODE_ROUTE, "sendVerifyIndex"},
                   {VERIFY_CODE_LOGIN_ROUTE, "verifyLoginIndex"}},
    };
}

}  // namespace kovira::signin::login
