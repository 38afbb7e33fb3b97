#pragma once

#include "pages/common/kit.h"

namespace kovira::profile {

/// The space that a tile keeps free around its picture.
inline constexpr double TILE_INSET = 5;
inline constexpr double TILE_RADIUS = 15;

/// The square that a post takes in a grid.
ZStack tileRoot(double side);

/// A post's picture, which fills its tile. The app's placeholder shows until it has loaded.
Image postImage(const Context& context);

}  // namespace kovira::profile
