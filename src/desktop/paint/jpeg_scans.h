#pragma once

#include <QByteArrayView>
#include <optional>

namespace kovira::desktop {

/// The scans of a JPEG file, counted by walking its markers as the decoder will meet them, without decoding anything:
/// a segment is stepped over by its length, and within the entropy-coded data a stuffed byte (FF 00), a restart marker
/// (FF D0 to FF D7) or fill bytes (FF FF) end nothing. The walk stops at the end of the image, at the end of the bytes,
/// or as soon as it has counted `most + 1`. Nothing if a segment is shorter than its own length field, which no decoder
/// takes.
std::optional<int> countJpegScans(QByteArrayView bytes, int most);

}  // namespace kovira::desktop
