#include "desktop/media/svga/painter.h"

#include <QPainter>
#include <algorithm>

#include "desktop/media/svga/extent.h"

namespace kovira::desktop::svga {
namespace {

/// What is left to paint of a frame, on the device.
class Budget {
public:
    /// What is painted is clipped to `box`, in the device's pixels.
    explicit Budget(QRectF box) : box_(box) {}

    /// Whether so much is still affordable, and if so, spends it; if not, spends a piece, for a frame may hold ever so
    /// many of what is refused. `toDevice` maps the outline and its bounds there.
    bool spend(int pieces, const QTransform& toDevice, const QPainterPath& outline, double edges, QRectF bounds,
               double pixelWeight = 1) {
        const double length = edges * stretchOf(toDevice);
        const QRectF covered = toDevice.mapRect(bounds) & box_;
        const double pixels = covered.width() * covered.height() * pixelWeight;
        // Written so that a cost that is not a number, as from a transform too large to measure, is never affordable.
        const bool isAffordable = pieces <= pieces_ && outline.elementCount() <= elements_ && length <= edges_ &&
                                  length * length <= squares_ && pixels <= pixels_;
        if (!isAffordable) {
            pieces_ -= std::min(pieces_, 1);
            return false;
        }
        pieces_ -= pieces;
        elements_ -= outline.elementCount();
        edges_ -= length;
        squares_ -= length * length;
        pixels_ -= pixels;
        return true;
    }

    bool isSpent() const { return pieces_ == 0; }

private:
    QRectF box_;
    int pieces_ = MOST_PIECES;
    int elements_ = MOST_PATH_ELEMENTS;
    double edges_ = MOST_OUTLINE_PIXELS;
    double squares_ = MOST_OUTLINE_SQUARES;
    double pixels_ = MOST_PIXELS;
};

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes, Budget& budget) {
    const QTransform spriteSpace = painter.transform();
    const QTransform spriteToDevice = painter.deviceTransform();
    for (const Shape& shape : shapes) {
        if (budget.isSpent()) break;
        if (!budget.spend(1 + shape.dashes, shape.transform * spriteToDevice, shape.path, shape.edges, shape.bounds))
            continue;
        painter.setTransform(shape.transform * spriteSpace);
        painter.setBrush(shape.fill);
        painter.setPen(shape.stroke);
        painter.drawPath(shape.path);
    }
}

void paintSprite(QPainter& painter, const QImage& bitmap, const Frame& frame, Budget& budget) {
    if (frame.alpha <= 0 || (bitmap.isNull() && !frame.shapes)) return;
    // The sprite itself is a piece, which its bitmap fills.
    const QRectF place = frame.layout.isEmpty() ? QRectF(bitmap.rect()) : frame.layout;
    const QTransform toDevice = frame.transform * painter.deviceTransform();
    if (!budget.spend(1, toDevice, {}, 0, bitmap.isNull() ? QRectF() : place, BITMAP_PIXEL_WEIGHT)) return;
    if (frame.clip && !budget.spend(1, toDevice, *frame.clip, frame.clipEdges, frame.clip->controlPointRect())) return;

    painter.save();
    painter.setOpacity(painter.opacity() * frame.alpha);
    painter.setTransform(frame.transform, true);
    if (frame.clip) painter.setClipPath(*frame.clip, Qt::IntersectClip);
    if (!bitmap.isNull()) painter.drawImage(place, bitmap);
    if (frame.shapes) paintShapes(painter, *frame.shapes, budget);
    painter.restore();
}

}  // namespace

void paintFrame(QPainter& painter, const Movie& movie, int frameIndex, QSizeF box) {
    const double scale = std::min(box.width() / movie.size.width(), box.height() / movie.size.height());
    const QSizeF spare = box - movie.size * scale;

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(spare.width() / 2, spare.height() / 2);
    painter.scale(scale, scale);
    painter.setClipRect(QRectF({}, movie.size), Qt::IntersectClip);
    Budget budget(painter.deviceTransform().mapRect(QRectF({}, movie.size)));
    for (const Sprite& sprite : movie.sprites) {
        if (budget.isSpent()) break;
        if (frameIndex < std::ssize(sprite.frames))
            paintSprite(painter, sprite.bitmap, sprite.frames[frameIndex], budget);
    }
    painter.restore();
}

}  // namespace kovira::desktop::svga
