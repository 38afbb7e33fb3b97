#pragma once

#include "host/view/geometry.h"

class QImage;
class QPainter;

namespace kovira::desktop {

/// Covers a box at the painter's origin with the middle of the image, which keeps its proportions.
void paintFilling(QPainter& painter, const QImage& image, Size box);

}  // namespace kovira::desktop
