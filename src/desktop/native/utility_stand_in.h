/*
 * Gathers four native interfaces in one object, since all of them read and write state that
 * StandIns owns. StandIn is a private base, so callers reach the object through the interfaces
 * only. Nothing is stored here, so what one interface saves outlives the object as far as StandIns
 * keeps it.
 */
#pragma once

#include "desktop/native/stand_in.h"
#include "host/native/kv_app_config.h"
#include "host/native/kv_base_utility.h"
#include "host/native/kv_friend_list_cache.h"
#include "host/native/preferences.h"

namespace kovira::desktop {

/// The profile, the settings and everything else that the native app stores.
class UtilityStandIn final : private StandIn,
                             public KVBaseUtility,
                             public KVAppConfig,
                             public KVFriendListCache,
                             public Preferences {
public:
    using StandIn::StandIn;

    Map userProfileMap() override;
    // Does nothing while nobody is signed in, so it cannot serve as a sign-in.
    void saveUserProfileMap(const Map& profile) override;
    // Ends with PROFILE_CHANGED if it succeeds, and with silence if it fails.
    void profileRequest() override;
    void logoutAction() override;
    bool getUserBoolean(std::string_view key, bool fallback) override;
    std::int64_t getUserInt(std::string_view key, std::int64_t fallback) override;
    std::string getUserString(std::string_view key, std::string_view fallback) override;
    // A value that the options set for the same key still wins when it is read back.
    void saveUserBoolean(std::string_view key, bool value) override;
    void saveUserInt(std::string_view key, std::int64_t value) override;
    void saveUserString(std::string_view key, std::string_view value) override;
    bool getSystemBoolean(std::string_view key, bool fallback) override;
    void saveSystemBoolean(std::string_view key, bool value) override;
    void saveSystemInt(std::string_view key, std::int64_t value) override;
    Map appVersionInfo() override;
    std::string getBrand() override;
    // Either 0 when muted or 1, with nothing between.
    double getAudioVolume() override;
    void sharedAppOpenUrl(std::string_view address) override;
    void oneKeyInstallWidget() override;
    void gotoHomeScreen() override;

    Map getAppConfigWithMark(int group) override;

    // The record is empty if the read fails.
    void read(std::function<void(const Map& record)> callback) override;
    void write(const Map& record) override;

    // Gives the fallback if the stored value is not text.
    std::string get(std::string_view key, std::string_view fallback) override;
    void save(std::string_view key, std::string_view value) override;
};

}  // namespace kovira::desktop
