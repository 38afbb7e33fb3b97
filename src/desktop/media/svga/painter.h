#pragma once

#include "desktop/media/svga/movie.h"

class QPainter;

namespace kovira::desktop::svga {

/// Paints one frame of the movie, whole and centred in a box at the painter's origin.
void paintFrame(QPainter& painter, const Movie& movie, int frameIndex, QSizeF box);

}  // namespace kovira::desktop::svga
