#pragma once

#include "pages/common/kit.h"

namespace kovira::personal::personalcenter {

inline constexpr double ROW_HEIGHT = 54;
/// What a row leaves free at each side.
inline constexpr double ROW_INSET = 20;
inline constexpr Font ROW_FONT{16, FontWeight::Bold};

/// A whole sheet: the list below a title. On iOS, pulling the list down closes it.
View settingsSheet(Context& context, std::string_view title, List list);

/// Marks a row that leads to another page.
Image rightArrow();

}  // namespace kovira::personal::personalcenter
