/*
 * Checks that withoutPngTexts drops the text chunks of a PNG, keeps the other chunks in their
 * order, and leaves a picture that still decodes.
 */
#include "desktop/paint/png_chunks.h"

#include <QBuffer>
#include <QImage>

#include <gmock/gmock.h>

#include "desktop/paint/crafted_pngs.h"

namespace kovira::desktop {
namespace {

using crafted::pngChunk;
using crafted::pngWith;

TEST(PngTextsTest, LeavesOutTextChunksAndKeepsTheRest) {
    const QByteArray plain = pngWith({});
    // The length is given because the data holds a zero byte, where a plain C string would end.
    const QByteArray texts = pngChunk("tEXt", QByteArray("Title\0a", 7)) + crafted::compressedTexts(2, 1) +
                             pngChunk("iTXt", QByteArray("Title\0\0\0\0\0b", 11));
    const QByteArray other = pngChunk("bKGD", QByteArray(6, '\0'));
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray kept;
    };
    for (const auto& [name, bytes, kept] : {
             // For the overrunning text, left(33) keeps the signature of 8 bytes and the header
             // chunk of 25. Chopping 5 takes the checksum and the letter b, and such input must
             // come back unchanged.
             Case{"texts", pngWith(texts), plain},
             Case{"texts among others", pngWith(other + texts + other), pngWith(other + other)},
             Case{"none", plain, plain},
             Case{"a text that runs past the end", plain.left(33) + pngChunk("tEXt", "ab").chopped(5),
                  plain.left(33) + pngChunk("tEXt", "ab").chopped(5)},
             Case{"no PNG", "GIF89a" + texts, "GIF89a" + texts},
         }) {
        EXPECT_EQ(withoutPngTexts(bytes), kept) << name;
    }
    const QImage image = QImage::fromData(withoutPngTexts(pngWith(other + texts)), "png");
    EXPECT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), QColor(Qt::red).rgb());
    EXPECT_TRUE(image.textKeys().isEmpty());
}

}  // namespace
}  // namespace kovira::desktop
