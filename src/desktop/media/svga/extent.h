#pragma once

#include <QPainterPath>
#include <QPen>
#include <QTransform>

namespace kovira::desktop::svga {

// What painting costs grows with how far the edges of what is filled run on the device, far more than with how many
// shapes there are: these measure that length, in the path's own units.

/// The length of the path's lines and curves, or a little more; what it costs does not grow with their size.
double outlineLength(const QPainterPath& path);
/// The length of the outline that filling the path follows, closing lines included. `length` is the path's own.
double fillEdges(const QPainterPath& path, double length);
/// About the length of the outline of the path's stroke, cut into so many dashes: both sides, and each join and end.
double strokeEdges(const QPainterPath& path, double length, const QPen& pen, int dashes);
/// How far the stroke may reach beyond its path.
double strokeReach(const QPen& pen);
/// The most by which the transform lengthens any line.
double stretchOf(const QTransform& transform);

}  // namespace kovira::desktop::svga
