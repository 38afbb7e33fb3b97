#pragma once

#include <QPainterPath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kovira::desktop::svga {

/// Reads SVG path text, such as "M0 0 h10 v10 Z". Nothing if it is malformed, or would hold more than `mostElements`:
/// a few bytes of text, such as an arc, can make many elements.
std::optional<QPainterPath> parsePathText(std::string_view text, std::size_t mostElements);

}  // namespace kovira::desktop::svga
