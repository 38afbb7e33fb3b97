#include "desktop/media/svga/extent.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kovira::desktop::svga {

double fillEdges(const QPainterPath& path) {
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
    return path.length() + closing + QLineF(last, start).length();
}

double strokeEdges(const QPainterPath& path, const QPen& pen, int dashes) {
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
    return 2 * path.length() + joins * join + 2 * (subpaths + dashes) * end;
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
