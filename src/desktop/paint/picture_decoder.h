#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <functional>

namespace kovira::desktop {

/// A picture may have at most so many pixels. A small file can claim any size, so this is checked before anything is
/// decoded.
constexpr qint64 MOST_PICTURE_PIXELS = 25'000'000;
/// A picture with a longer side is scaled down to this.
constexpr int LONGEST_PICTURE_SIDE = 2048;
/// Every scan of a progressive JPEG is decoded over the whole picture, however few bytes it takes: at the most pixels
/// up to 25 ms for a refinement scan, and 40 ms for one that is arithmetic-coded. A standard progression has 10 scans
/// in colour, and 18 for four channels, so this is still generous, and keeps any picture within the limits to about a
/// second of a decoder. The decoder counts the scans as it meets them, and stops at the first beyond these.
constexpr int MOST_JPEG_SCANS = 24;

/// A PNG, JPEG or WebP picture, turned upright as its orientation says and scaled down to the longest side, with its
/// colour space; opaque in RGB32, else in premultiplied ARGB32. Null if the bytes are no such picture, are damaged, or
/// go beyond the limits: the pixels, the scans, or what the decoders may allocate, which is never more than the file
/// could hold.
QImage decodePicture(const QByteArray& bytes);

/// A bitmap of an animation, which is always a PNG, read whole in premultiplied ARGB32 and without its colour space.
/// `admits` is asked with its size and the bits of each channel before its pixels are decoded; null if it refuses, or
/// if the bytes are no PNG or are damaged.
QImage decodePngBitmap(QByteArrayView bytes, const std::function<bool(QSize size, int bitDepth)>& admits);

}  // namespace kovira::desktop
