/*
 * Takes the two constants as doubles from the standard library.
 */
#pragma once

#include <numbers>

namespace kovira::nuv {

inline constexpr double PI = std::numbers::pi;
inline constexpr double E = std::numbers::e;

}  // namespace kovira::nuv
