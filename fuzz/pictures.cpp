// Decodes any bytes as a picture, and as an animation's bitmap.
//
// Qt needs its application object for WebP's plugin, which decodes in the picture's own way.

#include <QGuiApplication>
#include <QImage>
#include <cstdint>
#include <cstdlib>

#include "desktop/paint/picture_decoder.h"

namespace {

/// A bitmap of an animation is allowed as many pixels as all of them together.
constexpr qint64 MOST_BITMAP_PIXELS = 16 << 20;

void checkPicture(const QImage& image) {
    if (image.isNull()) return;
    const bool isSized = image.width() <= kovira::desktop::LONGEST_PICTURE_SIDE &&
                         image.height() <= kovira::desktop::LONGEST_PICTURE_SIDE;
    const bool isFormat =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    if (!isSized || !isFormat) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged colour profiles and WebP files are what it is given, and each would be told.
    qputenv("QT_LOGGING_RULES", "qt.*=false");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkPicture(kovira::desktop::decodePicture(bytes));
    const QImage bitmap = kovira::desktop::decodePngBitmap(bytes, [](QSize size, int bitDepth) {
        return qint64{size.width()} * size.height() * (bitDepth == 16 ? 2 : 1) <= MOST_BITMAP_PIXELS;
    });
    if (!bitmap.isNull() && bitmap.format() != QImage::Format_ARGB32_Premultiplied) std::abort();
    return 0;
}
