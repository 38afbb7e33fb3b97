#include "host/view/color.h"

#include <charconv>
#include <cstdint>

namespace kovira {

std::optional<Color> Color::fromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const bool hasAlpha = text.size() == 8;
    if (!hasAlpha && text.size() != 6) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;

    const auto byte = [bits](int index) { return static_cast<int>((bits >> (8 * index)) & 0xFF); };
    return Color{byte(2), byte(1), byte(0), hasAlpha ? byte(3) / 255.0 : 1};
}

}  // namespace kovira
