#pragma once

#include "desktop/media/svga/movie.h"

class QPainter;

namespace kovira::desktop::svga {

// What one frame may paint: many times what animations draw, and little enough to paint in a fraction of a second
// at worst, for a small file can hold far more. Pieces are shapes, the dashes of their strokes and bitmaps, each of
// which can cover the whole movie. The elements are those of the shapes' paths and the sprites' clips.
constexpr int MOST_PIECES = 300;
constexpr int MOST_PATH_ELEMENTS = 20'000;

/// Paints one frame of the movie, whole and centred in a box at the painter's origin. What is beyond what a frame may
/// paint is left out, and the rest painted.
void paintFrame(QPainter& painter, const Movie& movie, int frameIndex, QSizeF box);

}  // namespace kovira::desktop::svga
