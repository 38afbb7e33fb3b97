/*
 * Checks countJpegScans on pictures that Qt writes, on streams put together by hand, and on one
 * with hundreds of scans. The streams made by hand have no frame or tables, because the count
 * depends on markers and lengths alone. The second argument is the limit on counting.
 */
#include "desktop/paint/jpeg_scans.h"

#include <gmock/gmock.h>

#include "desktop/paint/crafted_jpegs.h"

namespace kovira::desktop {
namespace {

using crafted::segment;

/// The bytes of a literal, zeros too.
template <std::size_t N>
QByteArray raw(const char (&text)[N]) {
    // N includes the literal's closing zero, which is left out. Without a length, QByteArray would
    // stop at the first zero byte.
    return {text, N - 1};
}

const QByteArray START = "\xff\xd8";
const QByteArray END = "\xff\xd9";
/// The header of a scan of one channel.
const QByteArray SCAN = segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6));

TEST(JpegScansTest, CountsTheScansThatQtWrites) {
    struct Case {
        const char* name;
        QImage::Format pixels;
        bool isProgressive;
        int scans;
    };
    for (const auto& [name, pixels, isProgressive, scans] : {
             Case{"baseline", QImage::Format_RGB32, false, 1},
             Case{"progressive", QImage::Format_RGB32, true, 10},
             Case{"progressive grey", QImage::Format_Grayscale8, true, 6},
         }) {
        const QByteArray bytes = crafted::noiseJpeg({64, 48}, pixels, isProgressive);
        // Makes sure that the noise gave stuffed FF bytes, or the count would not be tried on
        // them.
        ASSERT_TRUE(bytes.contains(raw("\xff\x00"))) << name;
        EXPECT_EQ(countJpegScans(bytes, 100), scans) << name;
    }
}

TEST(JpegScansTest, WalksSegmentsAndEntropyCodedDataAsADecoderDoes) {
    // The payload looks like a scan header, but the comment's length covers it.
    const QByteArray comment = segment(0xfe, raw("\xff\xda\x00\x04") + SCAN);
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<int> scans;
    };
    // A scan counts once its length is whole, even if the rest is cut off. An impossible length
    // gives no count at all, unlike empty input, which gives 0.
    for (const auto& [name, bytes, scans] : {
             Case{"a segment's bytes", START + comment + SCAN + "\x12" + END, 1},
             Case{"stuffed and restart",
                  START + SCAN + raw("\xff\x00\xda\x00\x04\xff\xd3\xda\x00\x04\xff\xff\x00") + SCAN + END, 2},
             Case{"fill bytes before a marker", START + SCAN + "\x12\xff\xff\xff" + SCAN.mid(1) + END, 2},
             Case{"stray bytes between segments", START + raw("\x00\x12") + SCAN + SCAN + END, 2},
             Case{"nothing after the end", START + SCAN + END + SCAN + SCAN, 1},
             Case{"cut in a length", START + SCAN + raw("\xff\xda\x00"), 1},
             Case{"cut in a segment", START + SCAN + SCAN.left(5), 2},
             Case{"a marker last", START + SCAN + "\xff\xff", 1},
             Case{"a length shorter than itself", START + raw("\xff\xe1\x00\x01") + SCAN + END, std::nullopt},
             Case{"no picture", "", 0},
         }) {
        EXPECT_EQ(countJpegScans(bytes, 100), scans) << name;
    }
}

TEST(JpegScansTest, StopsOnceThereAreTooMany) {
    const QByteArray bomb = crafted::scanBomb(2000, 300);
    EXPECT_EQ(countJpegScans(bomb, 300), 300);
    // Counting ends at the first scan beyond the limit, so 65 means more than 64, not the true
    // number.
    EXPECT_EQ(countJpegScans(bomb, 64), 65);
}

}  // namespace
}  // namespace kovira::desktop
