#pragma once

#include "host/view/label.h"

namespace kovira::album::feedminilistpage {

// What the tiles of the album and of the post picker have in common.

/// Around a tile's picture, and at the sides of the grid.
inline constexpr double TILE_PADDING = 5;
inline constexpr double TILE_RADIUS = 12;
/// Keeps white marks readable on a light picture.
inline constexpr Color SHADE = BLACK.withAlpha(0.3);
/// The `theme` of a record whose `source` is a post.
inline constexpr int THEME_POST = 1;
/// The `type` of a post that is a video.
inline constexpr int POST_TYPE_VIDEO = 2;

/// A video's length, along the foot of its tile and read from its right, where a shade that fades in from the left
/// keeps it readable on a light picture.
inline Label durationLabel() {
    return Label()
        .font(12)
        .bold()
        .size(MatchParent, 16)
        .align(Right)
        .padding(0, 4, 0, 0)
        .gradient(CLEAR, BLACK.withAlpha(0.45), Direction::LeftToRight)
        .radius(8)
        .gravity(Bottom)
        .margins(0, 5, 5, 5);
}

}  // namespace kovira::album::feedminilistpage
