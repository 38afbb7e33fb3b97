#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <algorithm>

namespace kovira::desktop::crafted {

/// A marker and the segment that follows it, whose length counts itself.
inline QByteArray segment(unsigned char marker, const QByteArray& payload) {
    const auto length = payload.size() + 2;
    return QByteArray("\xff") + static_cast<char>(marker) + static_cast<char>(length >> 8) +
           static_cast<char>(length & 0xff) + payload;
}

/// Bits written from the highest, padded with ones, with each FF byte stuffed as the entropy-coded data of a scan.
inline QByteArray entropyCoded(QByteArray bits) {
    bits.append((8 - bits.size() % 8) % 8, '1');
    QByteArray out;
    for (qsizetype at = 0; at < bits.size(); at += 8) {
        const auto byte = static_cast<char>(bits.mid(at, 8).toUInt(nullptr, 2));
        out += byte;
        if (byte == '\xff') out += '\0';
    }
    return out;
}

/// A progressive grey JPEG of `side` × `side` whose scans are all alike and empty: each is a few bytes, for one code
/// skips the AC coefficients of 32,767 blocks, and yet the decoder goes over the whole picture for it.
inline QByteArray scanBomb(int side, int scans) {
    QByteArray out = "\xff\xd8" + segment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    const QByteArray frame{"\x08", 1};
    const char size[] = {static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    out += segment(0xc2, frame + QByteArray(size, 2) + QByteArray(size, 2) + QByteArray("\x01\x01\x11\x00", 4));
    // One AC table, in which the one-bit code 0 is an end of band whose run has 14 more bits.
    out += segment(0xc4, QByteArray("\x10\x01", 2) + QByteArray(15, '\0') + QByteArray("\xe0"));
    const int blocks = (side + 7) / 8 * ((side + 7) / 8);
    const QByteArray data = entropyCoded(QByteArray("0" + QByteArray(14, '1')).repeated((blocks + 32766) / 32767));
    for (int scan = 0; scan < scans; ++scan) {
        out += segment(0xda, QByteArray("\x01\x01\x00\x01\x3f\x00", 6)) + data;
    }
    return out + "\xff\xd9";
}

/// A progressive grey JPEG of `side` × `side` and about `size` bytes whose scans hide from a walk of its segments:
/// within a restart interval the decoder takes `FF 2F` for a damaged restart marker and reads on from the next marker,
/// where a walk takes it for a segment of 64 KiB, which holds the next scans. Each scan is empty, as in `scanBomb`.
inline QByteArray hiddenScans(int side, qsizetype size) {
    QByteArray head = "\xff\xd8" + segment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    const char sides[] = {static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    head += segment(
        0xc2, QByteArray{"\x08", 1} + QByteArray(sides, 2) + QByteArray(sides, 2) + QByteArray("\x01\x01\x11\x00", 4));
    head += segment(0xc4, QByteArray("\x10\x01", 2) + QByteArray(15, '\0') + QByteArray("\xe0"));
    const int blocks = (side + 7) / 8 * ((side + 7) / 8);
    const int interval = std::min(65535, blocks / 2);
    const char length[] = {static_cast<char>(interval >> 8), static_cast<char>(interval & 0xff)};
    head += segment(0xdd, QByteArray(length, 2));
    const QByteArray start = segment(0xda, QByteArray("\x01\x01\x00\x01\x3f\x00", 6));
    const QByteArray scan =
        start + entropyCoded(QByteArray("0" + QByteArray(14, '1')).repeated((blocks + 32766) / 32767));
    const QByteArray jump = "\xff\x2f\xff\xff";
    constexpr qsizetype SEGMENT = 65533;
    QByteArray out = head + start + jump;
    while (out.size() + SEGMENT + 4 < size) {
        QByteArray region;
        while (region.size() + scan.size() + start.size() <= SEGMENT) {
            region += scan;
        }
        out += region + QByteArray(SEGMENT - start.size() - region.size(), '\0') + start + jump;
    }
    return out + scan + "\xff\xd9";
}

/// A small grey JPEG behind so many empty comments.
inline QByteArray behindComments(int comments) {
    QByteArray out = "\xff\xd8" + QByteArray("\xff\xfe\x00\x02", 4).repeated(comments);
    out += segment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\1'));
    out += segment(0xc0, QByteArray("\x08\x00\x08\x00\x08\x01\x01\x11\x00", 9));
    out += segment(0xc4, QByteArray("\x00\x01", 2) + QByteArray(16, '\0'));
    out += segment(0xc4, QByteArray("\x10\x01", 2) + QByteArray(16, '\0'));
    return out + segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6)) + "\x3f\xff\xd9";
}

/// A picture of noise, which leaves many FF bytes in the entropy-coded data, as Qt writes it.
inline QByteArray noiseJpeg(QSize size, QImage::Format pixels, bool isProgressive) {
    QImage image(size, pixels);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y) {
        noise.fillRange(reinterpret_cast<quint32*>(image.scanLine(y)), image.bytesPerLine() / 4);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(isProgressive);
    writer.write(image);
    return buffer.data();
}

}  // namespace kovira::desktop::crafted
