#pragma once

#include "desktop/media/svga/movie.h"

class QPainter;

namespace kovira::desktop::svga {

// What one frame may paint: many times what animations draw, and little enough to paint within a frame's time at
// worst, for a small file can hold far more.
//
// Pieces are the sprites that paint, with their bitmaps; their clips; their shapes and the dashes of their strokes.
constexpr int MOST_PIECES = 300;
/// Those of the shapes' paths and the sprites' clips.
constexpr int MOST_PATH_ELEMENTS = 20'000;
/// On the device, filling an outline costs about a microsecond for each pixel of its length, and far more when it is
/// long: Qt fills it in bands, and each band walks the whole outline again. So the outlines that are filled, those
/// of strokes and clips included, count their lengths in pixels, and the squares of those.
constexpr double MOST_OUTLINE_PIXELS = 20'000;
constexpr double MOST_OUTLINE_SQUARES = 80e6;
/// The pixels that the pieces cover on the device. Those of a bitmap count for several, for drawing a transformed
/// bitmap, through a clip above all, costs that much more.
constexpr double MOST_PIXELS = 16e6;
constexpr double BITMAP_PIXEL_WEIGHT = 12;

/// Paints one frame of the movie, whole and centred in a box at the painter's origin. What is beyond what a frame may
/// paint is left out, and the rest painted.
void paintFrame(QPainter& painter, const Movie& movie, int frameIndex, QSizeF box);

}  // namespace kovira::desktop::svga
