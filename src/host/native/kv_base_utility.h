#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/value/value.h"

namespace kovira {

/// The signed-in user's profile, the stored values, and small services of the phone.
class KVBaseUtility {
public:
    virtual ~KVBaseUtility() = default;

    /// A copy of the cached profile, whose `userinfo` holds `userId`, `name`, `avatar` and `school`. Empty while nobody
    /// is signed in.
    virtual Map userProfileMap() = 0;
    virtual void saveUserProfileMap(const Map& profile) = 0;
    /// Has the profile refreshed. `USER_INFORMATION_UPDATE_COMPLETE` follows.
    virtual void profileRequest() = 0;
    virtual void logoutAction() = 0;

    // Values stored for the signed-in user.
    virtual bool getUserBoolean(std::string_view key, bool fallback) = 0;
    virtual std::int64_t getUserInt(std::string_view key, std::int64_t fallback) = 0;
    virtual std::string getUserString(std::string_view key, std::string_view fallback) = 0;
    virtual void saveUserBoolean(std::string_view key, bool value) = 0;
    virtual void saveUserInt(std::string_view key, std::int64_t value) = 0;
    virtual void saveUserString(std::string_view key, std::string_view value) = 0;

    // Values stored for the device.
    virtual bool getSystemBoolean(std::string_view key, bool fallback) = 0;
    virtual void saveSystemBoolean(std::string_view key, bool value) = 0;
    virtual void saveSystemInt(std::string_view key, std::int64_t value) = 0;

    /// The texts `appVersion`, `appVersionCode`, `buildDate` and `channelVersion`.
    virtual Map appVersionInfo() = 0;
    /// Empty when the phone does not tell.
    virtual std::string getBrand() = 0;
    /// 0 is silent.
    virtual double getAudioVolume() = 0;

    /// Opens a web or app-store address outside the app. Older hosts lack it: see `NativeFeature::SharedAppOpenUrl`.
    virtual void sharedAppOpenUrl(std::string_view address) = 0;
    /// Asks Android to pin the widget to the home screen.
    virtual void oneKeyInstallWidget() = 0;
    /// Puts the app in the background.
    virtual void gotoHomeScreen() = 0;
};

}  // namespace kovira
