#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "desktop/native/store.h"
#include "host/native/native_app.h"

namespace kovira::desktop {

class Fetcher;
class Hud;

/// How an operation of the native app ends.
enum class Outcome {
    Succeed,
    Fail,
    /// Its callback is never called.
    Never,
    /// The next call is never answered, and those after it succeed.
    SucceedOnRetry,
    /// As on an older host.
    Absent,
};

/// What is so of the phone and its user. Each is false at first, and lasts across runs.
enum class Fact {
    ContactsAllowed,
    Muted,
    /// The launch screen leads to the carrier's one-tap sign-in. True after the first sign-up.
    OneKeyOffered,
    PrivacyAgreed,
    /// A sign-in leads home, and not to the sign-up. True after the first sign-up.
    Registered,
    WidgetInstalled,
};

/// Stands in for the native app.
class StandIns final : public NativeApp {
public:
    /// The route of the native app's home page.
    static constexpr const char* HOME_ROUTE = "KVHomeMainPage";
    /// Where a user who is not signed in starts.
    static constexpr const char* LAUNCH_ENTRY = "Login/guideIndexNuv";

    /// The configuration groups of an app that the server has told nothing special.
    static std::map<int, Map> defaultConfigGroups();
    /// The names of the routes to the native app's own pages that the bundles open.
    static std::span<const std::string_view> routeNames();
    /// Whether an operation that answers later has this name.
    static bool isOperation(std::string_view name);

    struct Options {
        /// Where the stores are kept. With none, they live in memory only.
        std::filesystem::path storeFolder;
        /// Where saved pictures and rendered videos go: the folder from which the fetcher loads local files.
        std::filesystem::path filesFolder;

        std::string brand;
        Map appVersion{{"appVersion", "3.2.0"},
                       {"appVersionCode", "1200"},
                       {"buildDate", "20240601"},
                       {"channelVersion", "desktop"}};
        std::map<int, Map> configGroups = defaultConfigGroups();
        /// Per-user values that the native app sets itself, such as `invite_reason_on`. They hold over the store.
        Map userValues;

        /// Who is signed in at the start, unless the stores know of someone.
        std::optional<Map> profile;
        /// The user's profile as the server has it now: what a sign-in or a refresh puts into the cache.
        std::function<Map()> fetchProfile = [] { return Map(); };

        /// Serves "/avatar/<seed>.png", "/photo/<seed>.jpg" and "/media/clip.mp4".
        std::string mediaHost;
        Fetcher* fetcher = nullptr;
        std::function<std::int64_t()> cacheSize;
        std::function<void()> clearCache;
        /// Opens the home page; every other window has been asked to close. Without it, home is a plain page.
        std::function<void(Shell&)> openHome;
    };

    explicit StandIns(Options options);
    ~StandIns() override;

    void attach(Shell* shell) override;
    std::unique_ptr<Native> connect(Context& context) override;
    void openRoute(const Route& route) override;
    /// Back does not close it, since nothing lies beneath.
    void openLaunchScreen();

    // The controls. A name that they do not know raises `std::invalid_argument`.

    /// Takes an operation that answers later, such as "KVPropsHelper.addMask". With `Absent`, takes what older hosts
    /// lack: "KVGlassEffectView", "KVMediaSelector", "KVToast", "KVWidgetManage" or "KVBaseUtility.sharedAppOpenUrl".
    void behave(std::string_view name, Outcome outcome);
    /// How long the operation takes from now on. Rendering and uploading take up to a second, all else less than 0.1.
    void delay(std::string_view name, double seconds);
    /// How the call that is being made ends.
    Outcome takeOutcome(std::string_view name);
    double delayOf(std::string_view name) const;
    bool has(NativeFeature feature) const;

    void set(Fact fact, bool value = true);
    bool is(Fact fact) const;
    /// The brand, the version and the configuration groups are read at every call, and so can be changed.
    Options& options() { return options_; }
    bool isLoading() const;

    Value userValue(std::string_view key);
    Store& userStore();
    Store& deviceStore() { return device_; }
    Store& preferences() { return preferences_; }
    Map friendListCache();
    void setFriendListCache(const Map& record);
    /// Nothing while nobody is signed in.
    std::optional<Map> profile() const;
    void setProfile(const std::optional<Map>& profile);

    // For the stand-ins of the single objects.

    Shell& shell() const { return *shell_; }
    Hud& hud() const { return *hud_; }
    /// Opens an entry, or a plain page in its place if no bundle has it.
    void openEntry(std::string_view entry);
    /// A name that no earlier call gave, for a picture or a file.
    std::string newName(std::string_view prefix);

private:
    struct Behaviour {
        Outcome outcome = Outcome::Succeed;
        double seconds = 0;
    };

    /// The media host has another port in each run, and the stored avatar must move with it.
    void followMediaHost();
    Behaviour& behaviourOf(std::string_view operation);
    Store openStore(const std::string& name) const;
    Store& storeOfUser(std::string_view kind);

    Options options_;
    Store app_;
    Store device_;
    Store preferences_;
    std::map<std::string, Store> userStores_;
    std::map<std::string_view, Behaviour> behaviours_;
    std::set<NativeFeature> absent_;
    Shell* shell_ = nullptr;
    std::unique_ptr<Hud> hud_;
};

}  // namespace kovira::desktop
