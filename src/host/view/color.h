#pragma once

#include <optional>
#include <string_view>

namespace kovira {

/// Red, green and blue from 0 to 255, and opacity from 0 to 1.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;

    /// Reads "#RRGGBB" or "#AARRGGBB", with or without the "#".
    static std::optional<Color> fromHex(std::string_view text);

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color CLEAR{0, 0, 0, 0};
/// What pages and sheets stand on.
inline constexpr Color GROUND{20, 20, 20};

}  // namespace kovira
