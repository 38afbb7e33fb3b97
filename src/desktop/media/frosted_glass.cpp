/*
 * Blurs a picture at reduced size and lets `paintFilling` stretch the result over the box. `paint`
 * compares the current inputs with those of the kept image and calls `blur` only when they differ,
 * so repainting unchanged glass costs one draw.
 */
#include "desktop/media/frosted_glass.h"

#include <QRgb>
#include <algorithm>

#include "desktop/media/fill.h"
#include "desktop/paint/decoded_picture.h"

namespace kovira::desktop {
namespace {

// The blur works on a copy so small that its radius is only a few pixels. Three box blurs come close to a Gaussian.
constexpr int PASSES = 3;
constexpr int PASS_REACH = 3;

/// Averages each pixel with its neighbours in the row, and swaps rows and columns.
QImage blurRowsAndTranspose(const QImage& image) {
    constexpr int COUNT = 2 * PASS_REACH + 1;
    QImage result(image.size().transposed(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (int near = x - PASS_REACH; near <= x + PASS_REACH; ++near) {
                // Beyond the edges the border pixel repeats, so every sum has `COUNT` samples and
                // the borders do not darken.
                const QRgb pixel = image.pixel(std::clamp(near, 0, image.width() - 1), y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                alpha += qAlpha(pixel);
            }
            result.setPixel(y, x, qRgba(red / COUNT, green / COUNT, blue / COUNT, alpha / COUNT));
        }
    }
    return result;
}

QImage blur(const QImage& image, Size box, double radius) {
    if (radius < 1) return image;

    // The three passes reach 9 pixels together: a radius of 36 gives a scale of 0.25, so a 400x200
    // box is blurred at 100x50. Up to 9 the scale stays 1.
    const double scale = std::min(1.0, PASSES * PASS_REACH / radius);
    const QSize small = QSizeF(box.width * scale, box.height * scale).toSize().expandedTo({1, 1});
    QRect middle({}, small.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
    middle.moveCenter(image.rect().center());
    QImage result = image.copy(middle & image.rect())
                        .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < PASSES; ++pass) {
        // The second call blurs the former columns and turns the image back upright.
        result = blurRowsAndTranspose(blurRowsAndTranspose(result));
    }
    return result;
}

}  // namespace

void FrostedGlass::paint(QPainter& painter, Size size) {
    if (const Recipe wanted{picture(), size, blurRadius()}; wanted != recipe_) {
        recipe_ = wanted;
        // Without a picture the image is null, which `paintFilling` skips.
        blurred_ = wanted.picture ? blur(imageOf(*wanted.picture), size, wanted.radius) : QImage();
    }
    paintFilling(painter, blurred_, size);
}

}  // namespace kovira::desktop
