/*
 * Asks before signing out, both for a plain sign-out and for the cancellation of the account. Both
 * go through confirmLogout, which shows a KVAlert on iOS and the BasicAlert itself elsewhere,
 * where iosStyle has no effect.
 */
#include "pages/personal/PersonalCenter/personalCenter/confirmations.h"

#include "host/native/basic_alert.h"
#include "host/native/kv_alert.h"
#include "host/native/kv_base_utility.h"
#include "host/shell/context.h"

namespace kovira::personal::personalcenter::home {
namespace {

constexpr const char* CANCELLATION_TERMS =
    "\n\n1. 账号注销后，所有信息将被永久删除，你的好友无法再与你取得联系；"
    "\n\n2. 我们将在7日内处理你的注销申请，期间如果重新登录Kovira，该申请会被撤销；"
    "\n\n3. 注销账号是不可恢复的操作，成功注销后所有的账号信息将会被删除且无法找回。\n";

void confirmLogout(Context& context, BasicAlert alert, AlertStyle iosStyle) {
    // Set before the platform is checked, as both alerts use it. It holds the context by
    // reference, so the context must outlive the alert.
    alert.onConfirm = [&context] { context.utility().logoutAction(); };
    if (!context.isIOS()) return alert.show(context);
    KVAlert(context)
        .setAlert(alert.title, alert.message, iosStyle)
        .addAction(alert.confirm, ActionStyle::Destructive, alert.onConfirm)
        .addAction(alert.cancel, ActionStyle::Cancel)
        .show();
}

}  // namespace

void logOutActionSheet(Context& context) {
    confirmLogout(context, {.title = "确认退出登录吗?", .confirm = "退出登录"}, AlertStyle::Sheet);
}

void showClearAlert(Context& context) {
    confirmLogout(context, {.title = "注销账号", .message = CANCELLATION_TERMS, .confirm = "确认注销"},
                  AlertStyle::Alert);
}

}  // namespace kovira::personal::personalcenter::home
