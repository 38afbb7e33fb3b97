#pragma once

#include <string_view>

#include "host/view/label.h"

namespace kovira::guides {

inline constexpr double BUTTON_HEIGHT = 60;
/// Of the titles and the buttons.
inline constexpr Font STRONG{16, FontWeight::Bold};

/// The pink button at the foot of a guide, as wide as its parent less the side margins.
Label guideButton(std::string_view title = {});

}  // namespace kovira::guides
