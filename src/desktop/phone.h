#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/media/players.h"
#include "desktop/native/stand_ins.h"
#include "desktop/network/network.h"
#include "desktop/paint/picture_cache.h"
#include "desktop/paint/typesetter.h"
#include "host/shell/shell.h"

namespace kovira::desktop {

/// The whole back end with a shell on it: what a window shows, and what a driver drives.
class Phone {
public:
    struct Options {
        Device device = Device::of(Platform::IOS);
        Size screen{390, 844};
        Addresses addresses;
        std::vector<Bundle> bundles;
        Network::Options network;
        /// The phone fills in what the stand-ins need of the rest of the back end.
        StandIns::Options native;
        /// In place of the network, if set. Their owner drops their outstanding completions before the phone goes.
        HttpTransport* transport = nullptr;
        Fetcher* fetcher = nullptr;
    };

    Phone(Scheduler& scheduler, Journal& journal, Options options);
    ~Phone();

    Shell& shell() { return shell_; }
    StandIns& standIns() { return standIns_; }

private:
    Network network_;
    Fetcher& fetcher_;
    Typesetter typesetter_;
    PictureCache pictures_;
    Players players_;
    StandIns standIns_;
    Shell shell_;
};

}  // namespace kovira::desktop
