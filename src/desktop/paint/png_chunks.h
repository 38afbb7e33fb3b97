#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace kovira::desktop {

/// A PNG file without the chunks of the types that `isLeftOut` picks. Chunks are stepped over by their lengths; from
/// one that runs past the end, the bytes are kept as they are, for the decoder to judge. The bytes themselves when they
/// are no PNG or there is nothing to leave out.
QByteArray withoutPngChunks(const QByteArray& bytes, bool (*isLeftOut)(QByteArrayView type));

/// A PNG file without its text chunks, which no picture shows: the decoder inflates each compressed one, to as much as
/// a thousand of them of megabytes each from a few kilobytes apiece, and copies them all again as text.
QByteArray withoutPngTexts(const QByteArray& bytes);

}  // namespace kovira::desktop
