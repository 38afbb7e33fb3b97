#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kovira::desktop {

/// Whether API requests may go to the address: over HTTPS, or over plain HTTP to this machine itself.
bool isAllowedApiHost(const std::string& url);

/// Whether it is an HTTP or HTTPS address with a host.
bool isWebAddress(const std::string& url);

/// What connections to a web address are kept apart by: its scheme, host and port.
std::string serverOf(const std::string& url);

/// The file that an absolute path or a "file:" address names, if it lies inside the folder once links are followed.
std::optional<std::filesystem::path> fileInside(const std::filesystem::path& folder, const std::string& url);

}  // namespace kovira::desktop
