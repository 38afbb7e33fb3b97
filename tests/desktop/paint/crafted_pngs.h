#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>

namespace kovira::desktop::crafted {

/// A chunk of a PNG file, with its length, its type and its check.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : type + data) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc & 1 ? (crc >> 1) ^ 0xedb88320 : crc >> 1;
        }
    }
    crc = ~crc;
    const auto bigEndian = [](std::uint32_t word) {
        QByteArray bytes;
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>(word >> shift);
        }
        return bytes;
    };
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc);
}

/// A small PNG as Qt writes it, with `chunks` put in after its header chunk.
inline QByteArray pngWith(const QByteArray& chunks) {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "png");
    constexpr qsizetype AFTER_HEADER = 8 + 12 + 13;
    return QByteArray(buffer.data()).insert(AFTER_HEADER, chunks);
}

/// Compressed texts of `megabytes` each, which take a few kilobytes apiece.
inline QByteArray compressedTexts(int count, int megabytes) {
    // Less the length that Qt puts before the zlib stream.
    const QByteArray text = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(megabytes << 20, 'a'), 9).mid(4);
    QByteArray chunks;
    for (int index = 0; index < count; ++index) {
        chunks += pngChunk("zTXt", text);
    }
    return chunks;
}

/// A PNG of one pixel whose next chunk, of that type, claims nearly 2 GiB and ends the file after 8 of them.
inline QByteArray pngClaiming(const QByteArray& type) {
    const QByteArray header = pngChunk("IHDR", QByteArray("\0\0\0\x01\0\0\0\x01\x08\0\0\0\0", 13));
    return "\x89PNG\r\n\x1a\n" + header + QByteArray("\x7f\xff\xff\xfe", 4) + type + QByteArray("Comment\0", 8);
}

}  // namespace kovira::desktop::crafted
