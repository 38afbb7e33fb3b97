#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/step.h"
#include "host/shell/device.h"
#include "host/value/value.h"

namespace kovira::app {

/// What the command line asks for. With nothing set, that is the app in a window.
struct Command {
    /// Raises `BadInput`.
    static Command parse(int argc, const char* const* argv);

    bool isOffScreen() const { return screenshotFile || reportFile; }

    /// The text to print, in place of doing anything.
    std::optional<std::string> help;
    bool listsEntries = false;
    std::optional<std::filesystem::path> settingsFile;

    /// An entry or a named route to open. All below comes only with it.
    std::optional<std::string> target;
    /// The window's extra map.
    std::optional<Map> input;
    std::optional<Platform> platform;
    std::optional<std::string> apiHost;
    std::vector<Step> steps;
    std::optional<std::filesystem::path> screenshotFile;
    std::optional<std::filesystem::path> reportFile;
};

}  // namespace kovira::app
