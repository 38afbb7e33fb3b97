/*
 * Copies a PNG minus chosen chunks, working on the raw bytes without decoding them. One pass steps
 * from chunk to chunk and copies the stretches between dropped ones, so input with nothing to drop
 * comes back as the same implicitly shared array.
 */
#include "desktop/paint/png_chunks.h"

namespace kovira::desktop {
namespace {

constexpr QByteArrayView SIGNATURE = "\x89PNG\r\n\x1a\n";
/// The length and the type before the data, and the check after it.
constexpr qsizetype FRAMING = 12;

bool isText(QByteArrayView type) {
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

}  // namespace

QByteArray withoutPngChunks(const QByteArray& bytes, bool (*isLeftOut)(QByteArrayView type)) {
    if (!bytes.startsWith(SIGNATURE)) return bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QByteArray kept;
    qsizetype keptUpTo = 0;
    qsizetype at = SIGNATURE.size();
    while (bytes.size() - at >= FRAMING) {
        // Big-endian; widening the first byte before its shift keeps lengths from 0x80000000 up
        // positive. Bytes 00 00 01 02 give 258, which puts the next chunk 270 bytes on.
        const qint64 length = qint64{data[at]} << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        if (length > bytes.size() - at - FRAMING) break;
        const qsizetype next = at + FRAMING + static_cast<qsizetype>(length);
        if (isLeftOut(QByteArrayView(bytes).sliced(at + 4, 4))) {
            if (kept.isEmpty()) kept.reserve(bytes.size());
            kept.append(QByteArrayView(bytes).sliced(keptUpTo, at - keptUpTo));
            keptUpTo = next;
        }
        at = next;
    }
    // A dropped chunk ends past the signature, so zero can only mean that none was dropped.
    if (keptUpTo == 0) return bytes;
    kept.append(QByteArrayView(bytes).sliced(keptUpTo));
    return kept;
}

QByteArray withoutPngTexts(const QByteArray& bytes) {
    return withoutPngChunks(bytes, isText);
}

}  // namespace kovira::desktop
