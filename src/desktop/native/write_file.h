#pragma once

#include <filesystem>
#include <string_view>

namespace kovira::desktop {

/// Writes all or nothing, for the user's eyes only, and makes the folder if need be. A failure is told on the console.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kovira::desktop
