#pragma once

#include "host/view/color.h"

/// The colours of the views that the native app draws itself.
namespace kovira::palette {

inline constexpr Color ACCENT{255, 177, 203};
inline constexpr Color PANEL{44, 44, 46};
inline constexpr Color SECONDARY_TEXT = WHITE.withAlpha(0.55);
inline constexpr Color DIVIDER = WHITE.withAlpha(0.14);

}  // namespace kovira::palette
