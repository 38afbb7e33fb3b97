#include "desktop/paint/picture_decoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QGuiApplication>
#include <QImageReader>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <zlib.h>

#include "desktop/paint/crafted_jpegs.h"
#include "desktop/paint/crafted_pngs.h"
#include "desktop/peak_memory.h"
#include "sample/pictures.h"
#include "support/cpu_clock.h"

namespace kovira::desktop {
namespace {

using crafted::pngChunk;
using Clock = CpuClock;

/// Qt's own reader, with the sizes and formats that pictures take: what the decoders must agree with.
QImage readByQt(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > LONGEST_PICTURE_SIDE) {
        reader.setScaledSize(size.scaled(LONGEST_PICTURE_SIDE, LONGEST_PICTURE_SIDE, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format, quality));
    return buffer.data();
}

/// Colours that differ across the picture, and in alpha.
QImage gradient(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), (x * y) % 256, (x + y) % 256));
        }
    }
    return image.convertToFormat(format);
}

/// A JPEG of four channels, as Adobe's programs write them, by the decoder's own encoder.
QByteArray cmykJpeg(QSize size) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &out, &length);
    info.image_width = static_cast<JDIMENSION>(size.width());
    info.image_height = static_cast<JDIMENSION>(size.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(size.width()) * 4);
    while (info.next_scanline < info.image_height) {
        for (std::size_t at = 0; at < row.size(); ++at) {
            row[at] = static_cast<JSAMPLE>((at * 37 + info.next_scanline * 11) % 256);
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(length));
    std::free(out);
    return bytes;
}

/// The JPEG with an Exif block that gives that orientation, after its start.
QByteArray oriented(const QByteArray& jpeg, int orientation) {
    const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0", 19) +
                            static_cast<char>(orientation) + QByteArray(6, '\0');
    return QByteArray(jpeg).insert(2, crafted::segment(0xe1, QByteArray("Exif\0\0", 6) + tiff));
}

/// The JPEG with that colour profile in two parts, after its start.
QByteArray withProfile(const QByteArray& jpeg, const QByteArray& profile) {
    const qsizetype half = profile.size() / 2;
    const auto part = [&](int number, QByteArrayView bytes) {
        return crafted::segment(
            0xe2, QByteArray("ICC_PROFILE\0", 12) + static_cast<char>(number) + '\x02' + bytes.toByteArray());
    };
    return QByteArray(jpeg).insert(2, part(1, profile.first(half)) + part(2, profile.sliced(half)));
}

/// The PNG with those chunks after its header.
QByteArray pngWithChunks(const QByteArray& png, const QByteArray& chunks) {
    constexpr qsizetype AFTER_HEADER = 8 + 12 + 13;
    return QByteArray(png).insert(AFTER_HEADER, chunks);
}

QByteArray bigEndian(std::initializer_list<quint32> words) {
    QByteArray bytes;
    for (const quint32 word : words) {
        for (const int shift : {24, 16, 8, 0}) {
            bytes += static_cast<char>(word >> shift);
        }
    }
    return bytes;
}

/// A PNG of grey and alpha, which Qt does not write, with those colours.
QByteArray greyAndAlphaPng(QSize size) {
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) {
        rows += '\0';
        for (int x = 0; x < size.width(); ++x) {
            rows += static_cast<char>(x * y % 256);
            rows += static_cast<char>((x + 3 * y) % 256);
        }
    }
    const QByteArray header =
        bigEndian({quint32(size.width()), quint32(size.height())}) + QByteArray("\x08\x04\0\0\0", 5);
    // Less the length that Qt puts before the zlib stream.
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", qCompress(rows).mid(4)) +
           pngChunk("IEND", {});
}

/// A grey PNG in colour whose image data runs on after its rows with that many times 16 MiB of zeros, in a thousandth
/// of those bytes: one block of deflated zeros, which means the same wherever it comes after zeros, again and again.
QByteArray pngRunningOn(QSize size, int times) {
    QByteArray rows;
    for (int y = 0; y < size.height(); ++y) {
        rows += '\0' + QByteArray(size.width() * 3, '\x80');
    }
    const QByteArray zeros(16 << 20, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const auto deflated = [&](const QByteArray& in, int flush) {
        QByteArray out;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = static_cast<uInt>(in.size());
        do {
            std::array<char, 1 << 16> buffer{};
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - stream.avail_out));
        } while (stream.avail_out == 0);
        return out;
    };
    QByteArray data = deflated(rows, Z_NO_FLUSH);
    data += deflated(zeros, Z_SYNC_FLUSH);
    const QByteArray block = deflated(zeros, Z_SYNC_FLUSH);
    deflateEnd(&stream);
    const auto zerosCheck = adler32(1, reinterpret_cast<const Bytef*>(zeros.constData()), uInt(zeros.size()));
    auto check = adler32(1, reinterpret_cast<const Bytef*>(rows.constData()), uInt(rows.size()));
    check = adler32_combine(check, zerosCheck, zeros.size());
    for (int time = 0; time < times; ++time) {
        data += block;
        check = adler32_combine(check, zerosCheck, zeros.size());
    }
    // A last block that is empty, and the check of all.
    data += QByteArray("\x03\0", 2) + bigEndian({static_cast<quint32>(check)});
    const QByteArray header =
        bigEndian({quint32(size.width()), quint32(size.height())}) + QByteArray("\x08\x02\0\0\0", 5);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", data) + pngChunk("IEND", {});
}

/// The sample server's pictures and crafted ones of every kind that the decoders read themselves.
std::vector<std::pair<std::string, QByteArray>> realPictures() {
    std::vector<std::pair<std::string, QByteArray>> pictures;
    for (const std::string& name : sample::fixedPictures()) {
        pictures.emplace_back(name, QByteArray::fromStdString(*sample::renderPicture("/" + name)));
    }
    for (const char* path : {"/avatar/1.png", "/avatar/2.png", "/photo/1.jpg", "/photo/7.jpg"}) {
        pictures.emplace_back(path, QByteArray::fromStdString(*sample::renderPicture(path)));
    }

    const QImage colours = gradient({67, 41}, QImage::Format_RGB32);
    const QByteArray jpeg = encoded(colours, "jpeg", 90);
    pictures.emplace_back("grey jpeg", encoded(gradient({40, 30}, QImage::Format_Grayscale8), "jpeg"));
    pictures.emplace_back("progressive jpeg", crafted::noiseJpeg({64, 48}, QImage::Format_RGB32, true));
    pictures.emplace_back("cmyk jpeg", cmykJpeg({33, 21}));
    pictures.emplace_back("scaled jpeg", encoded(gradient({2100, 60}, QImage::Format_RGB32), "jpeg"));
    pictures.emplace_back("scaled by half jpeg", encoded(gradient({4096, 32}, QImage::Format_RGB32), "jpeg"));
    pictures.emplace_back("scaled turned jpeg",
                          oriented(encoded(gradient({3000, 40}, QImage::Format_RGB32), "jpeg"), 6));
    pictures.emplace_back("cut jpeg", jpeg.first(jpeg.size() * 2 / 3));
    for (int orientation = 1; orientation <= 8; ++orientation) {
        pictures.emplace_back("orientation " + std::to_string(orientation), oriented(jpeg, orientation));
    }
    pictures.emplace_back("jpeg profile", withProfile(jpeg, QColorSpace(QColorSpace::DisplayP3).iccProfile()));

    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
          QImage::Format_RGBA64, QImage::Format_RGBX64, QImage::Format_Indexed8, QImage::Format_Mono}) {
        pictures.emplace_back("png " + std::to_string(format), encoded(gradient({37, 23}, format), "png"));
    }
    QImage palette(5, 3, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 128), qRgba(0, 255, 0, 0)});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            palette.setPixel(x, y, (x + y) % 3);
        }
    }
    pictures.emplace_back("png palette and alpha", encoded(palette, "png"));
    const QByteArray png = encoded(colours, "png");
    pictures.emplace_back("png srgb", pngWithChunks(png, pngChunk("sRGB", "\0")));
    pictures.emplace_back("png gamma", pngWithChunks(png, pngChunk("gAMA", bigEndian({45455}))));
    pictures.emplace_back(
        "png gamma and primaries",
        pngWithChunks(png, pngChunk("gAMA", bigEndian({55555})) +
                               pngChunk("cHRM", bigEndian({31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000}))));
    QImage profiled = colours;
    profiled.setColorSpace(QColorSpace::DisplayP3);
    pictures.emplace_back("png profile", encoded(profiled, "png"));
    pictures.emplace_back("png texts", crafted::pngWith(crafted::compressedTexts(3, 1)));
    pictures.emplace_back("scaled png", encoded(gradient({2100, 60}, QImage::Format_ARGB32), "png"));
    pictures.emplace_back("scaled opaque png", encoded(gradient({61, 2300}, QImage::Format_RGB32), "png"));
    pictures.emplace_back("scaled keyed png", pngWithChunks(encoded(gradient({2100, 60}, QImage::Format_RGB32), "png"),
                                                            pngChunk("tRNS", QByteArray("\0\0\0\x40\0\x80", 6))));
    pictures.emplace_back("scaled grey and alpha png", greyAndAlphaPng({2100, 60}));
    QImage wide = gradient({2100, 60}, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    pictures.emplace_back("scaled palette png", encoded(wide, "png"));
    wide.setColor(7, qRgba(10, 200, 30, 90));
    pictures.emplace_back("scaled palette and alpha png", encoded(wide, "png"));
    pictures.emplace_back("scaled two-colour png", encoded(wide.convertToFormat(QImage::Format_Mono), "png"));
    pictures.emplace_back("scaled keyed grey png",
                          pngWithChunks(encoded(gradient({2100, 60}, QImage::Format_Grayscale8), "png"),
                                        pngChunk("tRNS", QByteArray("\0\x20", 2))));
    pictures.emplace_back("scaled deep png", encoded(gradient({2100, 60}, QImage::Format_RGBA64), "png"));
    pictures.emplace_back("webp", encoded(gradient({40, 30}, QImage::Format_ARGB32), "webp"));
    return pictures;
}

/// The most by which a channel of one pixel differs between the two.
int mostDifference(const QImage& one, const QImage& other) {
    int most = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return most;
}

TEST(PictureDecoderTest, DecodesRealPicturesAsQtsReaderDoes) {
    for (const auto& [name, bytes] : realPictures()) {
        const QImage expected = readByQt(bytes);
        const QImage decoded = decodePicture(bytes);
        ASSERT_FALSE(expected.isNull()) << name;
        EXPECT_EQ(decoded.format(), expected.format()) << name;
        EXPECT_EQ(decoded.size(), expected.size()) << name;
        EXPECT_TRUE(decoded == expected) << name << ": differs by up to " << mostDifference(decoded, expected);
        EXPECT_EQ(decoded.colorSpace(), expected.colorSpace()) << name;
    }
}

TEST(PictureDecoderTest, HoldsOnlyTheScaledPictureOfAWidePng) {
    QImage image(4000, 3000, QImage::Format_ARGB32);
    image.fill(qRgba(40, 80, 120, 200));
    const QByteArray png = encoded(image, "png");
    QImage decoded;
    // Whole, it would take 46 MB, beside the scaled picture's 12 and the copy of that in the pictures' format.
    EXPECT_LT(peakGrowthInMegabytes([&] { decoded = decodePicture(png); }), 40);
    ASSERT_EQ(decoded.size(), QSize(2048, 1536));
    EXPECT_EQ(decoded.pixel(2047, 1535), qPremultiply(qRgba(40, 80, 120, 200)));
}

TEST(PictureDecoderTest, InflatesLittleOfTheImageDataBeyondAPngsRows) {
    // The decoder would inflate all of it only to find it too much, as Qt's reader did: 1 GiB, for seconds. A wide
    // one is scaled as its rows are read, the last of them too.
    for (const QSize size : {QSize(16, 16), QSize(2100, 16)}) {
        const QByteArray png = pngRunningOn(size, 63);
        const auto start = Clock::now();
        const QImage decoded = decodePicture(png);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300)) << size.width();
        const QImage expected = readByQt(pngRunningOn(size, 0));
        EXPECT_EQ(expected.pixel(0, expected.height() - 1), qRgb(128, 128, 128));
        EXPECT_TRUE(decoded == expected) << size.width();
    }
    EXPECT_EQ(decodePngBitmap(pngRunningOn({16, 16}, 63), [](QSize, int) { return true; }).size(), QSize(16, 16));
}

TEST(PictureDecoderTest, TurnsAJpegUprightAsItsExifSays) {
    // Red on the left, blue on the right, and as much again in grey below.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) {
            image.setPixel(x, y, y < 2 ? qRgb(0, 0, 255) : qRgb(128, 128, 128));
        }
    }
    const QByteArray jpeg = encoded(image, "jpeg", 100);
    // Turned a quarter clockwise to be seen: the left column comes on top.
    const QImage upright = decodePicture(oriented(jpeg, 6));
    ASSERT_EQ(upright.size(), QSize(4, 8));
    EXPECT_GT(qRed(upright.pixel(3, 0)), 200);
    EXPECT_GT(qBlue(upright.pixel(3, 7)), 200);
    EXPECT_LT(qBlue(upright.pixel(0, 7)), 160);
}

TEST(PictureDecoderTest, RefusesAJpegAtTheFirstScanPastTheMost) {
    // Scans that a walk of the segments cannot see, as the decoder can: thousands of them.
    const QByteArray hidden = crafted::hiddenScans(512, 140'000);
    const auto start = Clock::now();
    EXPECT_TRUE(decodePicture(hidden).isNull());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(decodePicture(crafted::scanBomb(512, MOST_JPEG_SCANS)).size(), QSize(512, 512));
    EXPECT_TRUE(decodePicture(crafted::scanBomb(512, MOST_JPEG_SCANS + 1)).isNull());
}

TEST(PictureDecoderTest, StepsOverTheSegmentsOfAJpegThatNoPictureNeeds) {
    // The decoder would save each in a list that it walks from the start, taking seconds for these.
    const QByteArray commented = crafted::behindComments(40'000);
    const auto start = Clock::now();
    EXPECT_EQ(decodePicture(commented).size(), QSize(8, 8));
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300));
}

TEST(PictureDecoderTest, NeverMakesRoomForAPngChunkThatRunsPastTheEnd) {
    for (const char* type : {"tEXt", "zTXt", "iTXt", "sPLT", "pCAL", "iCCP", "eXIf", "IDAT", "PLTE", "abCd"}) {
        const QByteArray png = crafted::pngClaiming(type);
        const auto bitmapAdmits = [](QSize, int) { return true; };
        EXPECT_LT(peakGrowthInMegabytes([&] {
                      EXPECT_TRUE(decodePicture(png).isNull()) << type;
                      EXPECT_TRUE(decodePngBitmap(png, bitmapAdmits).isNull()) << type;
                  }),
                  32)
            << type;
    }
    // One within the file is stepped over, however large.
    EXPECT_EQ(decodePicture(crafted::pngWith(pngChunk("tEXt", QByteArray(9 << 20, 'a')))).size(), QSize(3, 2));
}

}  // namespace
}  // namespace kovira::desktop
