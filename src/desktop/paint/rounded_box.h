#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <array>

namespace kovira::desktop {

/// In whole pixels, clockwise from the top left; none is more than half its box's shorter side, rounded up.
using Radii = std::array<int, 4>;

QPainterPath roundedPath(const QRectF& box, const Radii& radii, double inset = 0);

/// Clips to a rounded box without a clip path, which would be slow and jagged: it remembers what the image has in the
/// box's corners, and later puts back the part that lies outside the curves.
class CornerGuard {
public:
    /// Only what is inside `clip` is touched.
    CornerGuard(QImage& image, const QRect& box, const Radii& radii, const QRect& clip);
    CornerGuard(const CornerGuard&) = delete;
    CornerGuard& operator=(const CornerGuard&) = delete;
    ~CornerGuard();

private:
    struct Corner {
        QPoint centre;
        int radius = 0;
        QRect area;
        QImage before;
    };

    void restore(const Corner& corner);

    QImage& image_;
    std::array<Corner, 4> corners_;
};

}  // namespace kovira::desktop
