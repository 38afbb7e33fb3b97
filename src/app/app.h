#pragma once

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "desktop/phone.h"
#include "host/shell/scheduler.h"
#include "sample/server.h"

namespace kovira::app {

/// The running app: a phone set up from the settings, with the sample server behind it and the home menu on it.
class App {
public:
    enum class Stores {
        /// In the user's data folder.
        Lasting,
        /// Empty at the start, and gone at the end.
        ThrowAway,
    };

    /// Qt must have been started.
    App(const Settings& settings, Stores stores, std::vector<Bundle> bundles, Journal& journal);

    /// Starts as the phone app does: at the launch screen while nobody is signed in, else at home.
    void launch();
    /// Starts at an entry or a named route, over the home menu, with somebody signed in. Without an extra map it gets
    /// the sample's.
    std::weak_ptr<Window> open(const std::string& target, const std::optional<Map>& extraMap);

    Shell& shell() { return phone_.shell(); }
    bool isLoading() { return phone_.standIns().isLoading(); }

private:
    desktop::Phone::Options phoneOptions(const Settings& settings, Stores stores, std::vector<Bundle> bundles);
    void signInUnlessSignedIn();
    std::weak_ptr<Window> openHome();
    std::weak_ptr<Window> openEntry(const std::string& target, const std::optional<Map>& extraMap = {});

    sample::Server server_;
    std::optional<QTemporaryDir> scratchFolder_;
    Scheduler scheduler_;
    desktop::Phone phone_;
};

}  // namespace kovira::app
