#include "desktop/media/svga/painter.h"

#include <QPainter>
#include <algorithm>

namespace kovira::desktop::svga {
namespace {

/// What is left to paint of a frame.
class Budget {
public:
    /// Whether so much is still affordable, and if so, spends it.
    bool spend(int pieces, const QPainterPath& path = {}) {
        if (pieces > pieces_ || path.elementCount() > elements_) return false;
        pieces_ -= pieces;
        elements_ -= path.elementCount();
        return true;
    }

private:
    int pieces_ = MOST_PIECES;
    int elements_ = MOST_PATH_ELEMENTS;
};

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes, Budget& budget) {
    const QTransform spriteSpace = painter.transform();
    for (const Shape& shape : shapes) {
        if (!budget.spend(1 + shape.dashes, shape.path)) continue;
        painter.setTransform(shape.transform * spriteSpace);
        painter.setBrush(shape.fill);
        painter.setPen(shape.stroke);
        painter.drawPath(shape.path);
    }
}

void paintSprite(QPainter& painter, const QImage& bitmap, const Frame& frame, Budget& budget) {
    if (frame.alpha <= 0 || (frame.clip && !budget.spend(0, *frame.clip))) return;

    painter.save();
    painter.setOpacity(painter.opacity() * frame.alpha);
    painter.setTransform(frame.transform, true);
    if (frame.clip) painter.setClipPath(*frame.clip, Qt::IntersectClip);
    if (!bitmap.isNull() && budget.spend(1)) {
        painter.drawImage(frame.layout.isEmpty() ? QRectF(bitmap.rect()) : frame.layout, bitmap);
    }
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
    Budget budget;
    for (const Sprite& sprite : movie.sprites) {
        if (frameIndex < std::ssize(sprite.frames))
            paintSprite(painter, sprite.bitmap, sprite.frames[frameIndex], budget);
    }
    painter.restore();
}

}  // namespace kovira::desktop::svga
