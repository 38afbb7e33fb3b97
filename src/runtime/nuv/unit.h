#pragma once

#include <string_view>

namespace kovira::nuv {

/// The value that means nothing.
struct Unit {
    static const Unit instance;

    constexpr std::string_view toString() const { return "nuv.Unit"; }
    bool operator==(const Unit&) const = default;
};

inline constexpr Unit Unit::instance{};
inline constexpr const Unit& UNIT = Unit::instance;

}  // namespace kovira::nuv
