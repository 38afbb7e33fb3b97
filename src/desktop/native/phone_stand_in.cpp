/*
 * Answers for the phone's services by noting the calls that act in the journal and doing something
 * small in their place. Calls with a result go through answer(), which runs the lambda after the
 * operation's delay, or not at all. Contact permission and the widget are facts in the app's
 * store, so the pages share them.
 */
#include "desktop/native/phone_stand_in.h"

#include <QClipboard>
#include <QGuiApplication>
#include <utility>

#include "host/shell/context.h"
#include "host/shell/shell.h"

namespace kovira::desktop {
namespace {

/// How long the user is away in the app that a code is shared to.
constexpr double SHARING_SECONDS = 0.04;

}  // namespace

void PhoneStandIn::setText(std::string_view text) {
    record("Clipboard.setText", {text});
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

bool PhoneStandIn::hasContactReadPermission() {
    return app().is(Fact::ContactsAllowed);
}

void PhoneStandIn::uploadContact(bool userTriggered, std::function<void(bool)> callback) {
    answer("KVContactHelper.uploadContact", {userTriggered},
           [this, userTriggered, callback = std::move(callback)](bool succeeds) {
               // Only an upload that the user asked for grants the permission. It is set before it
               // is read below, so that upload reports true, while a background one reports true
               // only if permission was there before.
               if (succeeds && userTriggered) app().set(Fact::ContactsAllowed);
               if (callback) callback(succeeds && hasContactReadPermission());
           });
}

void PhoneStandIn::getCacheSize(std::function<void(std::int64_t)> callback) {
    const auto& cacheSize = app().options().cacheSize;
    // The size is measured at the call, not when the answer arrives. It is 0 without a cacheSize
    // option, and a failure also reads as 0.
    answer("KVDiskManager.getCacheSize", {},
           [callback = std::move(callback), bytes = cacheSize ? cacheSize() : 0](bool succeeds) {
               callback(succeeds ? bytes : 0);
           });
}

void PhoneStandIn::deleteCache(std::function<void()> callback) {
    answer("KVDiskManager.deleteCache", {}, [this, callback = std::move(callback)](bool succeeds) {
        // The callback carries no result, so it runs after a failure as well.
        if (succeeds && app().options().clearCache) app().options().clearCache();
        callback();
    });
}

void PhoneStandIn::impactOccurred(int style) {
    record("KVFeedback.impactOccurred", {style});
}

void PhoneStandIn::shareCode(std::string_view source, std::string_view channel, std::string_view dataJson,
                             std::string_view logJson) {
    // The channel is compared now, because the view may no longer be valid when the answer comes.
    answer("KVShareUtil.shareCode", {source, channel, dataJson, logJson},
           [this, isCopy = channel == "copy"](bool succeeds) {
               if (!succeeds) return notify("分享失败");
               if (isCopy) return notify("口令已复制");
               app().shell().leaveApp();
               context().after(SHARING_SECONDS, [this] {
                   app().shell().returnToApp();
                   notify("已分享");
               });
           });
}

bool PhoneStandIn::isInstalled() {
    return app().has(NativeFeature::WidgetManage) && app().is(Fact::WidgetInstalled);
}

}  // namespace kovira::desktop
