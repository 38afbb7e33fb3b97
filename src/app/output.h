#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/drive/recorder.h"
#include "host/shell/shell.h"

// The files of an off-screen run. One that cannot be written raises `BadInput`.

namespace kovira::app {

/// How the screen stands when the steps are over.
struct Ending {
    bool isClosed = false;
    bool isLoading = false;
    std::vector<std::string> texts;
};

void writeReport(const std::filesystem::path& file, const Ending& ending, const desktop::Recorder& recorder);

/// In the format that the file's ending names, else as PNG.
void writeScreenshot(const std::filesystem::path& file, Shell& shell);

}  // namespace kovira::app
