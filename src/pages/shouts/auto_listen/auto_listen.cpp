/*
 * Saves the auto-listen setting and reports the events around it for the page that owns the
 * object. switchOn() posts the setting, and handleReply() closes the page on success and copies
 * the choice into the device's storage. After a failure nothing is stored and the page stays open,
 * so the user can try again.
 */
#include "pages/shouts/auto_listen/auto_listen.h"

#include "pages/common/toast.h"

namespace kovira::shouts {

AutoListen::AutoListen(Context& context, std::string_view defaultSource)
    : context_(context), pageSource_(context.window().urlParams().text("source", defaultSource)) {}

void AutoListen::switchOn() {
    context_.toast().showLoading();
    httpClient_.post("ext2/kovira/user/setting/update", {{"key", "open_autoplay"}, {"value", 1}, {"isZyl", "1"}},
                     [this](const HttpResult& result) { handleReply(result); });
    // Records the user's consent, not the server's: the event goes out whether or not the post
    // succeeds.
    logOpenSettingPage(/*isPermitted=*/true);
}

void AutoListen::logShowPage() {
    context_.track("audio_autoplay_permission_pageshow", {{"source", pageSource_}, {"isZyl", "1"}});
}

void AutoListen::logOpenSettingPage(bool isPermitted) {
    context_.track("audio_guide_click",
                   {{"source", pageSource_}, {"is_permitted", isPermitted ? "1" : "0"}, {"isZyl", "1"}});
}

/// A call without an answer fails with "网络异常" in the error map.
void AutoListen::handleReply(const HttpResult& result) {
    context_.toast().endLoading();
    if (!result.success) return toastUnlessEmpty(context_, result.error.text("em", NETWORK_ERROR));

    context_.navigator().close();
    const std::string message = result.response.text("em");
    context_.toast().show(message.empty() ? "自动收听喊话权限开启" : message);
    storeSetting();
}

/// Where the native app of each platform looks for it.
void AutoListen::storeSetting() {
    // The platforms differ in type as well as in key: a boolean on iOS, the integer 1 elsewhere.
    if (context_.isIOS()) {
        context_.utility().saveUserBoolean("kShoutFeedAutoPlay", true);
    } else {
        context_.utility().saveUserInt("kovira_settingopen_autoplay", 1);
    }
}

}  // namespace kovira::shouts
