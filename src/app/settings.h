#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "desktop/native/stand_ins.h"
#include "host/shell/addresses.h"
#include "host/shell/device.h"
#include "host/value/value.h"

namespace kovira::app {

/// What the settings file says (docs/settings.md). All that reads one raises `BadInput`.
struct Settings {
    static Settings read(const std::filesystem::path& file);
    /// Those of the file in the user's configuration folder, or the defaults if there is none.
    static Settings readUsual();

    /// An empty host is the sample server.
    Addresses addresses{.apiHost = "", .imageHost = ""};
    Platform platform = Platform::IOS;
    std::string brand;
    Size screen{390, 844};
    std::map<int, Map> configGroups = desktop::StandIns::defaultConfigGroups();
    Map userValues;
    /// The native operations whose first call never answers.
    std::vector<std::string> unansweredOnce;
};

// The settings that are options too. `name` is what a complaint calls the value.

Platform readPlatform(const std::string& name, const Value& value);
std::string readApiHost(const std::string& name, const Value& value);

}  // namespace kovira::app
