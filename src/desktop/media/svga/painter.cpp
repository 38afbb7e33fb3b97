#include "desktop/media/svga/painter.h"

#include <QPainter>
#include <algorithm>

namespace kovira::desktop::svga {
namespace {

void paintShapes(QPainter& painter, const std::vector<Shape>& shapes) {
    const QTransform spriteSpace = painter.transform();
    for (const Shape& shape : shapes) {
        painter.setTransform(shape.transform * spriteSpace);
        painter.setBrush(shape.fill);
        painter.setPen(shape.stroke);
        painter.drawPath(shape.path);
    }
}

void paintSprite(QPainter& painter, const QImage& bitmap, const Frame& frame) {
    if (frame.alpha <= 0) return;

    painter.save();
    painter.setOpacity(painter.opacity() * frame.alpha);
    painter.setTransform(frame.transform, true);
    if (frame.clip) painter.setClipPath(*frame.clip, Qt::IntersectClip);
    if (!bitmap.isNull()) painter.drawImage(frame.layout.isEmpty() ? QRectF(bitmap.rect()) : frame.layout, bitmap);
    if (frame.shapes) paintShapes(painter, *frame.shapes);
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
    for (const Sprite& sprite : movie.sprites) {
        if (frameIndex < std::ssize(sprite.frames)) paintSprite(painter, sprite.bitmap, sprite.frames[frameIndex]);
    }
    painter.restore();
}

}  // namespace kovira::desktop::svga
