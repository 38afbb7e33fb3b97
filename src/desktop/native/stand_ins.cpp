#include "desktop/native/stand_ins.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "desktop/native/hud.h"
#include "desktop/native/page_stand_ins.h"
#include "desktop/native/route_page.h"
#include "host/shell/shell.h"
#include "host/value/text.h"

namespace kovira::desktop {
namespace {

constexpr double AN_INSTANT = 0.04;

/// The operations that answer later, and how many seconds each takes.
constexpr auto OPERATIONS = std::to_array<std::pair<std::string_view, double>>({
    {"KVBaseUtility.profileRequest", AN_INSTANT},
    {"KVContactHelper.uploadContact", AN_INSTANT},
    {"KVCropViewManage.showAvatarMenu", AN_INSTANT},
    {"KVCropViewManage.showAvatarMenuFromRegister", AN_INSTANT},
    {"KVDiskManager.deleteCache", AN_INSTANT},
    {"KVDiskManager.getCacheSize", AN_INSTANT},
    {"KVDownloadImage.downloadImage", AN_INSTANT},
    {"KVFriendListCache.read", 0},
    {"KVGuideManager.gotoLogin", AN_INSTANT},
    {"KVLoginManager.login", AN_INSTANT},
    {"KVLoginManager.oneKeyLogin", AN_INSTANT},
    {"KVMediaSelector.selectImage", 0.5},
    {"KVPropsHelper.addMask", 1},
    {"KVPropsHelper.uploadVideo", 0.5},
    {"KVShareUtil.shareCode", AN_INSTANT},
});

// Only these names can be made absent. KVMediaSelector stands for the whole object here, while
// KVMediaSelector.selectImage is an operation with an outcome of its own.
constexpr auto FEATURES = std::to_array<std::pair<std::string_view, NativeFeature>>({
    {"KVBaseUtility.sharedAppOpenUrl", NativeFeature::SharedAppOpenUrl},
    {"KVGlassEffectView", NativeFeature::GlassEffectView},
    {"KVMediaSelector", NativeFeature::MediaSelector},
    {"KVToast", NativeFeature::Toast},
    {"KVWidgetManage", NativeFeature::WidgetManage},
});

// Only handed out by routeNames(): openRoute() does not check a name against it.
constexpr auto ROUTE_NAMES = std::to_array<std::string_view>({
    "Advise",
    "AndroidUpdateApp",
    "AotoLoginAgremment",
    "AppMarketGoto",
    "BrowserGoto",
    "GroupChatPage",
    StandIns::HOME_ROUTE,
    "HotReloadDebugPage",
    "KVImagePreviewPage",
    "KVPersonalFeed",
    "KVWKWebController",
    "MemoryVideoCreate",
    "MemoryVideoPlay",
    "MemoryVideoShare",
    "ProductRecommendationsPage",
    "SchoolReleasePage",
    "SingleChatPage",
    "SysBatteryOptimization",
    "SysFavorableComment",
    "TEST_SELF_GO",
    "WidgetUpdatePage",
});

// This and the names below are part of the stored data, so values saved under an old name are not
// found after a change.
constexpr const char* PROFILE_KEY = "profile";
constexpr const char* FRIENDS_STORE = "friends";
constexpr const char* FRIENDS_KEY = "record";

// Each fact needs a key of its own, or two facts would share one value. The switch has no default,
// so a compiler that checks for it can point out a fact without a key.
const char* keyOf(Fact fact) {
    switch (fact) {
        case Fact::ContactsAllowed: return "contactsAllowed";
        case Fact::Muted: return "muted";
        case Fact::OneKeyOffered: return "oneKeyOffered";
        case Fact::PrivacyAgreed: return "privacyAgreed";
        case Fact::Registered: return "registered";
        case Fact::WidgetInstalled: return "widgetInstalled";
    }
    return "";
}

}  // namespace

// Switches and sizes are given as text, such as "0" or "200". Each call builds the groups anew.
std::map<int, Map> StandIns::defaultConfigGroups() {
    // Group 44, the agreements' addresses, is left out: without it the pages look on their own page host.
    return {
        {17, {{"settingTestFlightSwitch", "0"}, {"settingTestFlightUrl", ""}, {"settingTestFlightTitle", "参与公测"}}},
        {29, {{"add_friend_cell_switch", "1"}}},
        {47, {{"hotreload_enable", "0"}, {"test_self_enable", "0"}}},
        {67, {{"Intranet_environment", "0"}}},
        {79, {{"block_user_switch", "0"}}},
        {82,
         {{"publish_school_guide_title", "快来设置「公开可见」"},
          {"publish_school_guide_desc", "让同学看到你，收获更多互动"}}},
        {102, {{"red_cache_size", "200"}}},
    };
}

std::span<const std::string_view> StandIns::routeNames() {
    return ROUTE_NAMES;
}

bool StandIns::isOperation(std::string_view name) {
    return std::ranges::any_of(OPERATIONS, [name](const auto& operation) { return operation.first == name; });
}

// openStore() reads options_, so options_ must be initialized before the stores.
StandIns::StandIns(Options options)
    : options_(std::move(options)),
      app_(openStore("app")),
      device_(openStore("device")),
      preferences_(openStore("preferences")) {
    // Gives each operation its entry, so that a name not found later can be treated as a mistake.
    for (const auto& [name, seconds] : OPERATIONS) {
        behaviours_[name].seconds = seconds;
    }
    followMediaHost();
    // A profile kept from an earlier run wins over the one in the options.
    if (!profile()) setProfile(options_.profile);
}

StandIns::~StandIns() = default;

// The Hud is tied to its shell and is replaced along with it. Null drops it, and isLoading() is
// then false.
void StandIns::attach(Shell* shell) {
    shell_ = shell;
    hud_ = shell ? std::make_unique<Hud>(*shell) : nullptr;
}

std::unique_ptr<Native> StandIns::connect(Context& context) {
    // The result refers to this object, which must outlive it.
    return std::make_unique<PageStandIns>(*this, context);
}

void StandIns::openRoute(const Route& route) {
    // Going home closes the other windows first. Without an openHome option, home gets a plain
    // page like any other route.
    if (route.pageName == HOME_ROUTE) {
        shell().closeAll();
        if (options_.openHome) return options_.openHome(shell());
    }
    presentRoutePage(*this, route);
}

// Absent removes a feature and Succeed brings it back; other cases set the outcome of an
// operation. A feature name with another outcome, such as KVToast with Never, therefore throws,
// and so does an operation's name with Absent.
void StandIns::behave(std::string_view name, Outcome outcome) {
    const auto feature = std::ranges::find(FEATURES, name, [](const auto& entry) { return entry.first; });
    if (outcome == Outcome::Absent) {
        if (feature == FEATURES.end()) throw std::invalid_argument("No host lacks " + std::string(name));
        absent_.insert(feature->second);
    } else if (outcome == Outcome::Succeed && feature != FEATURES.end()) {
        absent_.erase(feature->second);
    } else {
        behaviourOf(name).outcome = outcome;
    }
}

void StandIns::delay(std::string_view name, double seconds) {
    // Applies to calls made from now on, since the delay is read when an operation starts.
    behaviourOf(name).seconds = seconds;
}

Outcome StandIns::takeOutcome(std::string_view name) {
    Outcome& outcome = behaviourOf(name).outcome;
    // SucceedOnRetry is used up by the first call, which never ends, and leaves Succeed for the
    // next. Other outcomes stay until behave() changes them.
    if (outcome != Outcome::SucceedOnRetry) return outcome;
    outcome = Outcome::Succeed;
    return Outcome::Never;
}

double StandIns::delayOf(std::string_view name) const {
    return behaviours_.at(name).seconds;
}

bool StandIns::has(NativeFeature feature) const {
    return !absent_.contains(feature);
}

void StandIns::set(Fact fact, bool value) {
    app_.put(keyOf(fact), value);
}

bool StandIns::is(Fact fact) const {
    // A fact that was never set reads as false.
    return app_.get(keyOf(fact)).asBoolean().value_or(false);
}

bool StandIns::isLoading() const {
    return hud_ && hud_->isLoading();
}

Value StandIns::userValue(std::string_view key) {
    // A value in the options hides a stored one with the same key.
    return options_.userValues.has(key) ? options_.userValues.get(key) : userStore().get(key);
}

Store& StandIns::userStore() {
    return storeOfUser("user");
}

Map StandIns::friendListCache() {
    // A user without a stored record gets an empty map.
    return storeOfUser(FRIENDS_STORE).get(FRIENDS_KEY).asMap().value_or(Map());
}

void StandIns::setFriendListCache(const Map& record) {
    storeOfUser(FRIENDS_STORE).put(FRIENDS_KEY, record);
}

std::optional<Map> StandIns::profile() const {
    return app_.get(PROFILE_KEY).asMap();
}

void StandIns::setProfile(const std::optional<Map>& profile) {
    app_.put(PROFILE_KEY, profile ? Value(*profile) : Value());
}

void StandIns::openLaunchScreen() {
    // The page may put up a dialog of its own at once.
    const std::size_t place = shell().windows().size();
    openEntry(LAUNCH_ENTRY);
    // The count taken before opening is the index of the new window. With 2 windows open the page
    // gets index 2, and a dialog it puts up gets 3, so the back key is disabled on the page and
    // not on the dialog.
    shell().windows().at(place)->setBackKeyEnabled(false);
}

void StandIns::openEntry(std::string_view entry) {
    // An expired handle means that there is no window for the entry, so a plain page named after
    // it is shown.
    if (shell().openEntry(entry, {}).expired()) presentRoutePage(*this, {std::string(entry)});
}

std::string StandIns::newName(std::string_view prefix) {
    constexpr const char* KEY = "namesGiven";
    // One counter serves all prefixes: if "a" gives a1, a following "b" gives b2. It is kept in
    // the store, so with a store folder the numbers go on after a restart.
    const std::int64_t number = app_.get(KEY).asInteger().value_or(0) + 1;
    app_.put(KEY, number);
    return std::string(prefix) + std::to_string(number);
}

// Moves a stored avatar to the present media host. The former host has to be read before the new
// one overwrites it.
void StandIns::followMediaHost() {
    constexpr const char* KEY = "mediaHost";
    const std::string formerHost = app_.get(KEY).toText();
    app_.put(KEY, options_.mediaHost);

    const Map stored = profile().value_or(Map());
    const std::string avatar = stored.map("userinfo").text("avatar");
    // The slash makes the whole host match: a former host ending in :80 does not match an address
    // with :8080. Avatars from elsewhere are left alone.
    if (!avatar.starts_with(formerHost + '/')) return;
    // The cut-off rest keeps its slash: with the host changed from "one" to "two", "one/me.jpg"
    // becomes "two/me.jpg".
    stored.map("userinfo").put("avatar", options_.mediaHost + avatar.substr(formerHost.size()));
    setProfile(stored);
}

StandIns::Behaviour& StandIns::behaviourOf(std::string_view operation) {
    const auto found = behaviours_.find(operation);
    // A misspelt name throws instead of quietly getting an entry that no operation reads.
    if (found == behaviours_.end()) throw std::invalid_argument("No such native operation: " + std::string(operation));
    return found->second;
}

Store StandIns::openStore(const std::string& name) const {
    // Without a folder the store is given no file; otherwise each store has a file of its own.
    return options_.storeFolder.empty() ? Store() : Store(options_.storeFolder / (name + ".json"));
}

Store& StandIns::storeOfUser(std::string_view kind) {
    // The id comes from the server, and so must not be able to name another folder.
    const std::string userId = profile().value_or(Map()).map("userinfo").get("userId").toText();
    // Kind "friends" and user id 42 give "friends-42", so each user has a separate store of each
    // kind.
    const std::string name = std::string(kind) + "-" + percentEncode(userId);
    // Opened on first use and then kept, so that later calls work on the same Store, also after a
    // change of user and back.
    if (!userStores_.contains(name)) userStores_.emplace(name, openStore(name));
    return userStores_.at(name);
}

}  // namespace kovira::desktop
