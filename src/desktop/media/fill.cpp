/*
 * Crops in the image's own coordinates, then lets one draw call scale.
 */
#include "desktop/media/fill.h"

#include <QImage>
#include <QPainter>

namespace kovira::desktop {

void paintFilling(QPainter& painter, const QImage& image, Size box) {
    const QRectF target(0, 0, box.width, box.height);
    if (image.isNull() || target.isEmpty()) return;

    // A 100x100 box takes the 200x200 part at x = 100 of a 400x200 image.
    QRectF middle({}, target.size().scaled(image.size(), Qt::KeepAspectRatio));
    middle.moveCenter(QRectF(image.rect()).center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, middle);
}

}  // namespace kovira::desktop
