#pragma once

#include <QPainterPath>

#include "sample/template/source.h"

namespace kovira::sample {

/// A layer's `[x, y]` or `[width, height]`; one number stands for both.
QPointF pairOf(const Source& source);

/// The outline of a layer's `rect`, `ellipse`, `path`, `glyph` or `text`, around the origin; empty when it has none.
QPainterPath shapeOf(const Source& layer);

}  // namespace kovira::sample
