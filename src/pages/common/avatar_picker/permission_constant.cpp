#include "pages/common/avatar_picker/permission_constant.h"

#include "host/shell/context.h"

namespace kovira {
namespace {

/// A narrower screen is small: its cells shrink to fit.
constexpr double STANDARD_SCREEN_WIDTH = 375;
constexpr double STANDARD_CELL_WIDTH = 100;
/// The name line, with the room above and below it.
constexpr double BELOW_RING = 51;

}  // namespace

PermissionConstant::PermissionConstant(Context& context)
    : screenWidth(context.device().screenWidth(STANDARD_SCREEN_WIDTH)),
      cellWidth(screenWidth < STANDARD_SCREEN_WIDTH
                    ? (screenWidth - 2 * HORIZONTAL_MARGIN - (COLUMNS - 1) * ITEM_SPACING) / COLUMNS
                    : STANDARD_CELL_WIDTH),
      cellHeight(cellWidth + BELOW_RING) {}

double PermissionConstant::fullLineSpacing() const {
    return (screenWidth - 2 * HORIZONTAL_MARGIN - COLUMNS * cellWidth) / (COLUMNS - 1);
}

}  // namespace kovira
