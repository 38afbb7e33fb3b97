#include "desktop/media/svga/extent.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kovira::desktop::svga {
namespace {

/// A curve counts as long as the control polygons of its halves, halved so many times: never shorter than the curve,
/// and within a few parts in a thousand of it for what animations draw. The work stays the same however far the curve
/// reaches, which a measure down to some fixed error could not promise: that one never ends for a curve of 1e30.
constexpr int CURVE_HALVINGS = 3;

/// Plainly: the squares of coordinates read as floats, and of what arcs make of them, are far from overflowing.
double distance(QPointF from, QPointF to) {
    const QPointF by = to - from;
    return std::sqrt(by.x() * by.x() + by.y() * by.y());
}

double cubicLength(QPointF start, QPointF first, QPointF second, QPointF end, int halvings) {
    if (halvings == 0) {
        return distance(start, first) + distance(first, second) + distance(second, end);
    }
    const QPointF startFirst = (start + first) * 0.5;
    const QPointF firstSecond = (first + second) * 0.5;
    const QPointF secondEnd = (second + end) * 0.5;
    const QPointF towardsMiddle = (startFirst + firstSecond) * 0.5;
    const QPointF fromMiddle = (firstSecond + secondEnd) * 0.5;
    const QPointF middle = (towardsMiddle + fromMiddle) * 0.5;
    return cubicLength(start, startFirst, towardsMiddle, middle, halvings - 1) +
           cubicLength(middle, fromMiddle, secondEnd, end, halvings - 1);
}

}  // namespace

double outlineLength(const QPainterPath& path) {
    double length = 0;
    for (int index = 1; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const QPointF from = path.elementAt(index - 1);
        if (element.isLineTo()) {
            length += distance(from, element);
        } else if (element.isCurveTo() && index + 2 < path.elementCount()) {
            length += cubicLength(from, element, path.elementAt(index + 1), path.elementAt(index + 2), CURVE_HALVINGS);
            index += 2;
        }
    }
    return length;
}

double fillEdges(const QPainterPath& path, double length) {
    double closing = 0;
    QPointF start;
    QPointF last;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        if (element.isMoveTo()) {
            closing += QLineF(last, start).length();
            start = element;
        }
        last = element;
    }
    return length + closing + QLineF(last, start).length();
}

double strokeEdges(const QPainterPath& path, double length, const QPen& pen, int dashes) {
    if (pen.style() == Qt::NoPen) return 0;
    const double width = pen.widthF();
    // The far side of a join: a miter's two edges reach out as far as the limit lets them, a round one half circles.
    double join = width;
    if (pen.joinStyle() == Qt::RoundJoin) join = std::numbers::pi * width;
    if (pen.joinStyle() == Qt::SvgMiterJoin || pen.joinStyle() == Qt::MiterJoin) join += pen.miterLimit() * width;
    const double end = pen.capStyle() == Qt::FlatCap ? width : std::numbers::pi * width;
    // Each line or curve joins the one before; each subpath and each dash has two ends.
    int joins = 0;
    int subpaths = 0;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        joins += element.isLineTo() || element.isCurveTo() ? 1 : 0;
        subpaths += element.isMoveTo() ? 1 : 0;
    }
    return 2 * length + joins * join + 2.0 * (subpaths + dashes) * end;
}

double strokeReach(const QPen& pen) {
    if (pen.style() == Qt::NoPen) return 0;
    double reach = pen.capStyle() == Qt::SquareCap ? std::numbers::sqrt2 : 1;
    if (pen.joinStyle() == Qt::SvgMiterJoin || pen.joinStyle() == Qt::MiterJoin)
        reach = std::max(reach, pen.miterLimit());
    return reach * pen.widthF() / 2;
}

double stretchOf(const QTransform& transform) {
    // The largest singular value of the linear part.
    const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
    const double squares = a * a + b * b + c * c + d * d;
    const double determinant = a * d - b * c;
    return std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * determinant * determinant))) / 2);
}

}  // namespace kovira::desktop::svga
