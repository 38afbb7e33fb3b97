/*
 * Joins a sample server, a scheduler and a phone, and puts the first windows on that phone. The
 * constructor turns the settings into the phone's options, with the sample server wherever no host
 * is given. launch() stops at the launch screen or goes on to open(), which makes sure of a
 * profile, presents home and then opens the entry over it.
 */
#include "app/app.h"

#include <QDateTime>
#include <QStandardPaths>

#include "app/home_menu.h"

namespace kovira::app {
namespace {

using desktop::StandIns;

double secondsSinceEpoch() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000;
}

std::filesystem::path dataFolder() {
    const std::filesystem::path all =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    return all / "kovira";
}

Addresses withSampleHosts(Addresses addresses, const std::string& sampleHost) {
    // Each host falls back by itself: with an API host but no image host, only the image host
    // becomes the sample server's.
    if (addresses.apiHost.empty()) addresses.apiHost = sampleHost;
    if (addresses.imageHost.empty()) addresses.imageHost = sampleHost;
    return addresses;
}

}  // namespace

// phoneOptions() runs while phone_ is still being made, and uses server_ and scratchFolder_. Both
// must stay declared before phone_, or it would use members that do not exist yet.
App::App(const Settings& settings, Stores stores, std::vector<Bundle> bundles, Journal& journal)
    : scheduler_(secondsSinceEpoch()), phone_(scheduler_, journal, phoneOptions(settings, stores, std::move(bundles))) {
    for (const std::string& operation : settings.unansweredOnce) {
        phone_.standIns().behave(operation, desktop::Outcome::SucceedOnRetry);
    }
}

desktop::Phone::Options App::phoneOptions(const Settings& settings, Stores stores, std::vector<Bundle> bundles) {
    const bool isLasting = stores == Stores::Lasting;
    // QTemporaryDir deletes its folder when destroyed, so a member holds it; declared before
    // phone_, it outlasts the phone.
    const std::filesystem::path files =
        isLasting ? dataFolder() / "files" : std::filesystem::path(scratchFolder_.emplace().path().toStdString());
    // The flag is copied because settings is only a reference, which the closure may outlive.
    const auto fetchProfile = [this, usesSample = settings.addresses.apiHost.empty()] {
        // The sample hears nothing of what the user saves on another server.
        const std::optional<Map> cached = usesSample ? std::nullopt : phone_.standIns().profile();
        return cached.value_or(server_.api().signedInProfile());
    };
    return {
        .device = Device::of(settings.platform, settings.screen),
        .screen = settings.screen,
        .addresses = withSampleHosts(settings.addresses, server_.address()),
        .bundles = std::move(bundles),
        .network = {.appImageBase = server_.address() + "/app/", .ownFolder = files},
        .native = {.storeFolder = isLasting ? dataFolder() / "stores" : "",
                   .brand = settings.brand,
                   .configGroups = settings.configGroups,
                   .userValues = settings.userValues,
                   .fetchProfile = fetchProfile,
                   .mediaHost = server_.address(),
                   .openHome = [this](Shell&) { openHome(); }},
    };
}

void App::launch() {
    // Without a launch entry in the bundles, a signed-out start goes home too, and open() then
    // signs the sample user in.
    if (phone_.standIns().profile() || !shell().findEntry(StandIns::LAUNCH_ENTRY)) {
        open(StandIns::HOME_ROUTE, std::nullopt);
    } else {
        phone_.standIns().openLaunchScreen();
    }
}

std::weak_ptr<Window> App::open(const std::string& target, const std::optional<Map>& extraMap) {
    signInUnlessSignedIn();
    const std::weak_ptr<Window> home = openHome();
    return target == StandIns::HOME_ROUTE ? home : openEntry(target, extraMap);
}

void App::signInUnlessSignedIn() {
    if (!phone_.standIns().profile()) phone_.standIns().setProfile(server_.api().signedInProfile());
}

std::weak_ptr<Window> App::openHome() {
    const auto build = [this](Context& context) {
        context.make<HomeMenu>(shell().bundles(), [this](const std::string& entry) { openEntry(entry); });
    };
    return shell().present(StandIns::HOME_ROUTE, Presentation::page(), build, Animation::None);
}

std::weak_ptr<Window> App::openEntry(const std::string& target, const std::optional<Map>& extraMap) {
    // A given map skips the lookup and replaces the sample's input whole: one with only urlParams
    // brings none of the sample's extraInitMap. Otherwise value() throws where no entry matches
    // the target.
    const Map extra = extraMap ? *extraMap : server_.api().inputOf(shell().findEntry(target).value());
    return shell().openEntry(target, {extra.map("urlParams"), extra.map("extraInitMap")});
}

}  // namespace kovira::app
