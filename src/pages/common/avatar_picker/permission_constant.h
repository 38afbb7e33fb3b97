#pragma once

namespace kovira {

class Context;

/// The sizes of a picker's grid, fixed when the page opens. Used through `Context::instance`.
struct PermissionConstant {
    static constexpr int COLUMNS = 3;
    static constexpr double HORIZONTAL_MARGIN = 15;
    /// Between the cells of a line that is not full, and between all on a small screen.
    static constexpr double ITEM_SPACING = 23;

    explicit PermissionConstant(Context& context);

    /// Between the cells of a full line.
    double fullLineSpacing() const;

    double screenWidth;
    double cellWidth;
    double cellHeight;
};

}  // namespace kovira
