/*
 * Rounds a box in two ways: as an outline path, or by repairing the corners of an image after
 * square drawing. A guard copies the corner pixels when made and blends them back when destroyed,
 * so the drawing belongs within its lifetime, and the image must outlive it.
 */
#include "desktop/paint/rounded_box.h"

#include <algorithm>
#include <cmath>

namespace kovira::desktop {
namespace {

/// `share` is how much of `top` shows, from 0 to 1.
QRgb mix(QRgb top, QRgb bottom, double share) {
    const auto channel = [&](int (*of)(QRgb)) { return qRound(of(top) * share + of(bottom) * (1 - share)); };
    return qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha));
}

}  // namespace

QPainterPath roundedPath(const QRectF& box, const Radii& radii, double inset) {
    const QRectF edge = box.adjusted(inset, inset, -inset, -inset);
    if (edge.isEmpty()) return {};
    const auto diameter = [&](int radius) {
        // The radius shrinks with the inset, which keeps inner and outer curves concentric: radius
        // 10 at inset 2 gives a diameter of 16, radius 1 gives 0 and a square corner. The empty
        // check above keeps the upper bound positive, as `clamp` needs.
        return std::clamp(2 * (radius - inset), 0.0, std::min(edge.width(), edge.height()));
    };

    QPainterPath path;
    path.moveTo(edge.left(), edge.center().y());
    const auto turn = [&](int radius, QPointF corner, QPointF inwards, double startAngle) {
        const double side = diameter(radius);
        if (side > 0) {
            // Three of the four corners lie right of or below their square's far side, hence
            // `normalized`. The sweep of -90 is clockwise, and `arcTo` draws the straight edge
            // that leads to each arc.
            path.arcTo(QRectF(corner, corner + inwards * side).normalized(), startAngle, -90);
        } else {
            path.lineTo(corner);
        }
    };
    turn(radii[0], edge.topLeft(), {1, 1}, 180);
    turn(radii[1], edge.topRight(), {-1, 1}, 90);
    turn(radii[2], edge.bottomRight(), {-1, -1}, 0);
    turn(radii[3], edge.bottomLeft(), {1, -1}, 270);
    path.closeSubpath();
    return path;
}

CornerGuard::CornerGuard(QImage& image, const QRect& box, const Radii& radii, const QRect& clip) : image_(image) {
    const auto remember = [&](int radius, bool isRight, bool isBottom) -> Corner {
        // The centre of the corner's curve: in a box 100 wide at 0, a radius of 10 puts it at 10
        // on the left and 90 on the right.
        const QPoint centre(box.x() + (isRight ? box.width() - radius : radius),
                            box.y() + (isBottom ? box.height() - radius : radius));
        const QRect square(centre - QPoint(isRight ? 0 : radius, isBottom ? 0 : radius), QSize(radius, radius));
        const QRect area = square & clip;
        if (area.isEmpty()) return {};
        // `restore` later takes scan lines of the image for this whole area, so `clip` must lie
        // within the image.
        return {centre, radius, area, image.copy(area)};
    };
    corners_ = {remember(radii[0], false, false), remember(radii[1], true, false), remember(radii[2], true, true),
                remember(radii[3], false, true)};
}

CornerGuard::~CornerGuard() {
    for (const Corner& corner : corners_) {
        restore(corner);
    }
}

void CornerGuard::restore(const Corner& corner) {
    const auto& [centre, radius, area, before] = corner;
    const double wellInside = (radius - 0.5) * (radius - 0.5);
    for (int row = 0; row < area.height(); ++row) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(row));
        auto* pixels = reinterpret_cast<QRgb*>(image_.scanLine(area.y() + row)) + area.x();
        const double down = area.y() + row + 0.5 - centre.y();
        for (int column = 0; column < area.width(); ++column) {
            const double across = area.x() + column + 0.5 - centre.x();
            const double squared = across * across + down * down;
            if (squared <= wellInside) continue;
            // Coverage falls from 1 to 0 across one pixel around the curve. With radius 10, a
            // pixel centre at distance 9.5 or less stays as drawn, one at 10 is mixed half and
            // half, and one from 10.5 on gets its old colour back.
            const double coverage = radius + 0.5 - std::sqrt(squared);
            pixels[column] = coverage > 0 ? mix(pixels[column], old[column], coverage) : old[column];
        }
    }
}

}  // namespace kovira::desktop
