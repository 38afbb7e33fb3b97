#pragma once

#include <string_view>
#include <vector>

namespace kovira::sample {

struct File {
    std::string_view name;
    std::string_view content;
};

/// What follows the last slash.
inline std::string_view fileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// The files of three folders beside this header, as the build put them into the program. Each list is sorted by name.
std::vector<File> dataFiles();
std::vector<File> pictureFiles();
std::vector<File> mediaFiles();

}  // namespace kovira::sample
