#pragma once

#include "host/shell/context.h"

namespace kovira {

/// The width of the items of a sheet's grid, fixed when the page opens.
struct PageHelper {
    static constexpr double DEFAULT_SCREEN_WIDTH = 375;

    /// `reserved` is what the grid's insets take of the screen's width.
    PageHelper(const Context& context, double reserved, int columns)
        : itemWidth((context.device().screenWidth(DEFAULT_SCREEN_WIDTH) - reserved) / columns) {}

    double itemWidth;
};

}  // namespace kovira
