#pragma once

#include <QPainterPath>
#include <optional>
#include <string_view>

namespace kovira::desktop::svga {

/// Reads SVG path text, such as "M0 0 h10 v10 Z". Nothing if it is malformed.
std::optional<QPainterPath> parsePathText(std::string_view text);

}  // namespace kovira::desktop::svga
