#pragma once

#include <optional>
#include <string_view>

namespace kovira::sample {

/// The bytes of the video, voice clip or animation whose file name the path ends in.
std::optional<std::string_view> findMedia(std::string_view path);

}  // namespace kovira::sample
