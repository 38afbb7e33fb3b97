/*
 * Converts the host's geometry to Qt's and back, field by field, and its colours to Qt's, with
 * each channel held within range.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <algorithm>

#include "host/view/color.h"
#include "host/view/geometry.h"

namespace kovira::desktop {

inline QColor toQt(Color color) {
    const auto channel = [](int value) { return std::clamp(value, 0, 255); };
    // Alpha goes from 0 to 1 here but to 255 in Qt: 0.5 becomes 127.5, rounded to 128.
    return {channel(color.red), channel(color.green), channel(color.blue), channel(qRound(color.alpha * 255))};
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QSizeF toQt(Size size) {
    return {size.width, size.height};
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace kovira::desktop
