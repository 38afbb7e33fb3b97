/*
 * Answers calls about the profile, settings, configuration and friend list from the state that
 * StandIns holds, and keeps none of its own. User settings, system settings and preferences go to
 * three separate stores, so the same key can have a value in each. Getters turn a missing value,
 * or one of another type, into the caller's fallback. Profile refreshes and friend list reads
 * answer later through a callback, while the rest take effect before they return.
 */
#include "desktop/native/utility_stand_in.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <iostream>
#include <utility>

#include "desktop/network/address_rules.h"
#include "host/shell/shell.h"

namespace kovira::desktop {
namespace {

// QUrl puts the scheme in lower case, so "MARKET:" matches as well.
bool isAppStoreAddress(const QUrl& url) {
    return url.isValid() && QStringList{"itms-apps", "itms-beta", "market"}.contains(url.scheme());
}

}  // namespace

Map UtilityStandIn::userProfileMap() {
    return app().profile().value_or(Map());
}

void UtilityStandIn::saveUserProfileMap(const Map& profile) {
    // A reply that lands after the sign-out must not sign the user in again.
    if (app().profile()) app().setProfile(profile);
}

// The profile is fetched when the answer comes, not when it is asked for. A failure changes and
// announces nothing. After a sign-out in between, the save is skipped but the announcement still
// goes out.
void UtilityStandIn::profileRequest() {
    answer("KVBaseUtility.profileRequest", {}, [this](bool succeeds) {
        if (!succeeds) return;
        saveUserProfileMap(app().options().fetchProfile());
        announce(PROFILE_CHANGED);
    });
}

// The profile goes first, so that whatever runs while the windows close already finds nobody
// signed in. The launch screen comes last, or closeAll() would take it down with the others.
void UtilityStandIn::logoutAction() {
    record("KVBaseUtility.logoutAction");
    app().setProfile(std::nullopt);
    app().shell().closeAll();
    app().openLaunchScreen();
}

// Read through userValue() and not straight from the store, because values set in the options hold
// over saved ones.
bool UtilityStandIn::getUserBoolean(std::string_view key, bool fallback) {
    return app().userValue(key).asBoolean().value_or(fallback);
}

std::int64_t UtilityStandIn::getUserInt(std::string_view key, std::int64_t fallback) {
    return app().userValue(key).asInteger().value_or(fallback);
}

std::string UtilityStandIn::getUserString(std::string_view key, std::string_view fallback) {
    return app().userValue(key).asText().value_or(std::string(fallback));
}

void UtilityStandIn::saveUserBoolean(std::string_view key, bool value) {
    app().userStore().put(key, value);
}

void UtilityStandIn::saveUserInt(std::string_view key, std::int64_t value) {
    app().userStore().put(key, value);
}

void UtilityStandIn::saveUserString(std::string_view key, std::string_view value) {
    app().userStore().put(key, value);
}

bool UtilityStandIn::getSystemBoolean(std::string_view key, bool fallback) {
    return app().deviceStore().get(key).asBoolean().value_or(fallback);
}

void UtilityStandIn::saveSystemBoolean(std::string_view key, bool value) {
    app().deviceStore().put(key, value);
}

void UtilityStandIn::saveSystemInt(std::string_view key, std::int64_t value) {
    app().deviceStore().put(key, value);
}

Map UtilityStandIn::appVersionInfo() {
    return app().options().appVersion.clone();
}

std::string UtilityStandIn::getBrand() {
    return app().options().brand;
}

double UtilityStandIn::getAudioVolume() {
    return app().is(Fact::Muted) ? 0 : 1;
}

void UtilityStandIn::sharedAppOpenUrl(std::string_view address) {
    // Ahead of the record, so a call on a host without the feature leaves no trace.
    if (!app().has(NativeFeature::SharedAppOpenUrl)) return;
    const std::string text(address);
    const QUrl url(QString::fromStdString(text));
    if (!isWebAddress(text) && !isAppStoreAddress(url)) {
        std::cerr << "kovira: only web and app-store addresses open outside the app\n";
        return;
    }
    record("KVBaseUtility.sharedAppOpenUrl", {address});
    // With the offscreen platform the call is only recorded, and no browser or store opens.
    if (QGuiApplication::platformName() != "offscreen") QDesktopServices::openUrl(url);
}

// Leaves WidgetInstalled as it is; gotoHomeScreen() sets that.
void UtilityStandIn::oneKeyInstallWidget() {
    record("KVBaseUtility.oneKeyInstallWidget");
}

void UtilityStandIn::gotoHomeScreen() {
    record("KVBaseUtility.gotoHomeScreen");
    // The guides send the user there to add the widget, and this user does as told.
    app().set(Fact::WidgetInstalled);
    app().shell().leaveApp();
}

// An unknown group gives an empty map. A known one is cloned, so that the caller's changes do not
// reach the options.
Map UtilityStandIn::getAppConfigWithMark(int group) {
    const auto& groups = app().options().configGroups;
    return groups.contains(group) ? groups.at(group).clone() : Map();
}

// The cache is taken at the time of the call, so a write() made before the answer is not in it. A
// failed read brings an empty map, and the callback still runs.
void UtilityStandIn::read(std::function<void(const Map&)> callback) {
    later("KVFriendListCache.read", [callback = std::move(callback), cached = app().friendListCache()](bool succeeds) {
        callback(succeeds ? cached : Map());
    });
}

void UtilityStandIn::write(const Map& record) {
    app().setFriendListCache(record);
}

std::string UtilityStandIn::get(std::string_view key, std::string_view fallback) {
    return app().preferences().get(key).asText().value_or(std::string(fallback));
}

void UtilityStandIn::save(std::string_view key, std::string_view value) {
    app().preferences().put(key, value);
}

}  // namespace kovira::desktop
