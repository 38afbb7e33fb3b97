#include "desktop/paint/jpeg_scans.h"

#include <cstring>

namespace kovira::desktop {
namespace {

constexpr unsigned char MARKER = 0xFF;
constexpr unsigned char STUFFED = 0x00;
constexpr unsigned char TEMPORARY = 0x01;
constexpr unsigned char FIRST_RESTART = 0xD0;
constexpr unsigned char START_OF_IMAGE = 0xD8;
constexpr unsigned char END_OF_IMAGE = 0xD9;
constexpr unsigned char START_OF_SCAN = 0xDA;

/// Markers that stand alone, with no length and no segment after them.
bool standsAlone(unsigned char code) {
    return code == STUFFED || code == TEMPORARY || (code >= FIRST_RESTART && code <= START_OF_IMAGE);
}

}  // namespace

std::optional<int> countJpegScans(QByteArrayView bytes, int most) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    int scans = 0;
    qsizetype at = 0;
    // Each turn moves on by at least one byte. Bytes other than a marker, between segments as in entropy-coded data,
    // are passed over as the decoder passes them over.
    while (at < size && scans <= most) {
        const void* marker = std::memchr(data + at, MARKER, static_cast<std::size_t>(size - at));
        if (!marker) break;
        at = static_cast<const unsigned char*>(marker) - data + 1;
        while (at < size && data[at] == MARKER)
            ++at;
        if (at == size) break;

        const unsigned char code = data[at++];
        if (code == END_OF_IMAGE) break;
        if (standsAlone(code)) continue;
        if (size - at < 2) break;
        const int length = data[at] << 8 | data[at + 1];
        if (length < 2) return std::nullopt;
        if (code == START_OF_SCAN) ++scans;
        // A scan's header is stepped over, and its entropy-coded data walked through by the next turns.
        at += length;
    }
    return scans;
}

}  // namespace kovira::desktop
