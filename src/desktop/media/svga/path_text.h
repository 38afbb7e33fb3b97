#pragma once

#include <QPainterPath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kovira::desktop::svga {

/// Reads SVG path text, such as "M0 0 h10 v10 Z". Nothing if it is malformed, would hold more than `mostElements`
/// (a few bytes of text, such as an arc, can make many elements), or reads more than `wordsLeft` words, commands and
/// numbers, which cost time even when they make nothing, as a move after a move does. Takes off the words it reads.
std::optional<QPainterPath> parsePathText(std::string_view text, std::size_t mostElements, std::size_t& wordsLeft);

}  // namespace kovira::desktop::svga
