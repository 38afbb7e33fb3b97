#include "desktop/paint/picture_decoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

// After <cstdio>, which it needs.
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

namespace kovira::desktop {
namespace {

constexpr QByteArrayView PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
/// The length and the type before a chunk's data, and the check after it.
constexpr std::size_t PNG_FRAMING = 12;
/// The largest chunk, or inflated profile, that the PNG decoder may make room for. Colour profiles take some kilobytes.
constexpr png_alloc_size_t MOST_PNG_CHUNK_BYTES = 8'000'000;
/// The ancillary chunks that the PNG decoder may keep. It keeps only a few kinds, and each at most once.
constexpr png_uint_32 MOST_PNG_KEPT_CHUNKS = 32;
/// How much of the image data the PNG decoder may read beyond what its last row takes. It inflates all of it to find
/// that it is too much, at up to a thousand times its size; a real file has a few bytes there.
constexpr std::size_t MOST_PNG_DATA_AFTER_PIXELS = 16 << 10;
/// As many pixels to a side as the PNG decoder takes by default; the pixels together are bounded apart.
constexpr png_uint_32 MOST_PNG_SIDE = 1'000'000;
/// What the JPEG decoder may hold at once: a picture of the most pixels, in four channels of coefficients of two
/// bytes, which a progressive one keeps until its last scan, and room for its tables and rows.
constexpr long MOST_JPEG_MEMORY = MOST_PICTURE_PIXELS * 4 * 2 + (16 << 20);
/// A colour profile is kept in parts of an APP2 segment, each after this name, its NUL and two numbers.
constexpr QByteArrayView ICC_NAME{"ICC_PROFILE\0", 12};
constexpr qsizetype ICC_HEADER = ICC_NAME.size() + 2;
/// A smaller part is no part of a profile to Qt's reader, whose results pictures keep.
constexpr qsizetype LEAST_ICC_PART = 128 + 4 + ICC_HEADER;

bool isWithinPixels(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= MOST_PICTURE_PIXELS;
}

/// Smaller to fit the longest side, or the size itself.
QSize scaledSize(QSize size) {
    constexpr int SIDE = LONGEST_PICTURE_SIDE;
    if (std::max(size.width(), size.height()) <= SIDE) return size;
    return size.scaled(SIDE, SIDE, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage scaledTo(QImage image, QSize size) {
    if (image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage finished(const QImage& image) {
    if (image.isNull()) return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// JPEG. The decoder's errors jump back to where the decoding began, over its own frames only: what it calls here
// holds nothing that needs destroying.

struct JpegReading {
    /// First, so that the decoder's pointer to it is one to the whole.
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress{};
    bool isMade = false;
    /// The first APP1 segment, which is where the orientation is.
    QByteArray exif;
    bool hasExif = false;
    QByteArray profile;
    QImage image;
};

JpegReading& readingOf(j_common_ptr info) {
    return *reinterpret_cast<JpegReading*>(info->err);
}

[[noreturn]] void failJpeg(j_common_ptr info) {
    std::longjmp(readingOf(info).failed, 1);
}

/// Warnings are about damage that the decoder makes good, as a cut file, whose missing rows are left grey.
void ignoreJpegMessage(j_common_ptr /*info*/) {}

/// Counts the scans as the decoder meets them, for it goes over the whole picture for each: it looks in before it
/// reads each row of blocks of a scan, and each scan has at least one.
void watchJpegScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MOST_JPEG_SCANS) failJpeg(common);
}

/// Takes the segment at hand out of the decoder's input, and hands over what the file holds of it. The decoder would
/// save it at the end of a list that it walks from the start each time, so a file of many costs their count squared.
QByteArrayView takeJpegSegment(j_decompress_ptr info) {
    jpeg_source_mgr& source = *info->src;
    if (source.bytes_in_buffer < 2) {
        // The file ends here: the decoder reads an end of image next.
        source.bytes_in_buffer = 0;
        return {};
    }
    const std::size_t length = std::size_t{source.next_input_byte[0]} << 8 | source.next_input_byte[1];
    if (length < 2) ERREXIT(info, JERR_BAD_LENGTH);
    const std::size_t held = std::min(length, source.bytes_in_buffer);
    const QByteArrayView segment(source.next_input_byte + 2, static_cast<qsizetype>(held - 2));
    source.next_input_byte += held;
    source.bytes_in_buffer -= held;
    return segment;
}

boolean keepExif(j_decompress_ptr info) {
    const QByteArrayView segment = takeJpegSegment(info);
    JpegReading& reading = readingOf(reinterpret_cast<j_common_ptr>(info));
    if (!std::exchange(reading.hasExif, true)) reading.exif = segment.toByteArray();
    return TRUE;
}

/// The parts of a profile, in the order met, as Qt's reader joins them.
boolean keepProfilePart(j_decompress_ptr info) {
    const QByteArrayView segment = takeJpegSegment(info);
    if (segment.size() > LEAST_ICC_PART && segment.startsWith(ICC_NAME)) {
        readingOf(reinterpret_cast<j_common_ptr>(info)).profile += segment.sliced(ICC_HEADER);
    }
    return TRUE;
}

/// The scale that the decoder reads at: eighths, as near to the size wanted as it can without going below it.
int jpegScale(QSize size, QSize wanted) {
    constexpr int WHOLE = 8;
    const double shrink = std::min(double(size.width()) / wanted.width(), double(size.height()) / wanted.height());
    return std::clamp(static_cast<int>(std::ceil(WHOLE / shrink)), 1, WHOLE);
}

/// Adobe's CMYK, stored inverted, as Qt's reader turns it into RGB.
void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        const int black = in[3];
        out[x] = qRgb(black * in[0] / 255, black * in[1] / 255, black * in[2] / 255);
    }
}

/// Whether the reading made its picture, at the scale and in the format of the decoder's output.
bool readJpeg(JpegReading& reading, const QByteArray& bytes) {
    if (setjmp(reading.failed)) return false;
    jpeg_decompress_struct& info = reading.info;
    info.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = failJpeg;
    reading.errors.output_message = ignoreJpegMessage;
    jpeg_create_decompress(&info);
    reading.isMade = true;
    info.mem->max_memory_to_use = MOST_JPEG_MEMORY;
    reading.progress.progress_monitor = watchJpegScans;
    info.progress = &reading.progress;
    jpeg_set_marker_processor(&info, JPEG_APP0 + 1, keepExif);
    jpeg_set_marker_processor(&info, JPEG_APP0 + 2, keepProfilePart);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;

    const QSize size(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if (!isWithinPixels(info.image_width, info.image_height)) return false;
    const QSize wanted = scaledSize(size);
    if (wanted != size) {
        info.scale_num = static_cast<unsigned>(jpegScale(size, wanted));
        info.scale_denom = 8;
    }
    const bool isCmyk = info.out_color_space == JCS_CMYK;
    if (info.out_color_space == JCS_RGB) {
        info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    } else if (info.out_color_space != JCS_GRAYSCALE && !isCmyk) {
        return false;
    }

    jpeg_start_decompress(&info);
    const auto width = static_cast<int>(info.output_width);
    reading.image = QImage(width, static_cast<int>(info.output_height),
                           info.output_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (reading.image.isNull()) return false;
    JSAMPARRAY cmyk =
        isCmyk ? info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
               : nullptr;
    while (info.output_scanline < info.output_height) {
        uchar* line = reading.image.scanLine(static_cast<int>(info.output_scanline));
        if (cmyk) {
            jpeg_read_scanlines(&info, cmyk, 1);
            cmykToRgb(cmyk[0], reinterpret_cast<QRgb*>(line), info.output_width);
        } else {
            JSAMPROW row = line;
            jpeg_read_scanlines(&info, &row, 1);
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

/// The orientation that an Exif block gives, from 1 to 8, read as Qt's reader reads it; 0 where it gives none.
int exifOrientation(QByteArrayView exif) {
    constexpr QByteArrayView HEADER{"Exif\0\0", 6};
    constexpr quint16 ORIENTATION = 0x0112;
    constexpr quint16 SHORT = 3;
    constexpr int MOST_DIRECTORIES = 10;
    constexpr qsizetype ENTRY = 12;
    if (!exif.startsWith(HEADER)) return 0;
    const QByteArrayView tiff = exif.sliced(HEADER.size());
    if (tiff.size() < 8) return 0;
    const bool isLittle = tiff.startsWith("II");
    if (!isLittle && !tiff.startsWith("MM")) return 0;
    const auto number = [&](qsizetype at, int bytes) -> quint32 {
        quint32 value = 0;
        for (int index = 0; index < bytes; ++index) {
            const auto byte = static_cast<quint8>(tiff[at + (isLittle ? bytes - 1 - index : index)]);
            value = value << 8 | byte;
        }
        return value;
    };
    if (number(2, 2) != 0x2a) return 0;
    qint64 offset = number(4, 4);
    // Only forwards, as the reader goes.
    qint64 least = 8;
    for (int directory = 0; directory < MOST_DIRECTORIES; ++directory) {
        if (offset < least || offset + 2 > tiff.size()) return 0;
        const qint64 entries = number(offset, 2);
        qint64 at = offset + 2;
        for (qint64 entry = 0; entry < entries; ++entry, at += ENTRY) {
            if (at + ENTRY > tiff.size()) return 0;
            if (number(at, 2) != ORIENTATION) continue;
            const quint32 value = number(at + 8, 2);
            const bool isSound = number(at + 2, 2) == SHORT && number(at + 4, 4) == 1 && value >= 1 && value <= 8;
            return isSound ? static_cast<int>(value) : 0;
        }
        if (at + 4 > tiff.size()) return 0;
        least = at + 4;
        offset = number(at, 4);
        if (offset == 0) return 0;
    }
    return 0;
}

/// Turned upright, as the orientation says: mirrored or flipped, and then turned a quarter, as Qt's reader does it.
QImage upright(const QImage& image, int orientation) {
    constexpr int TURNED_BACK = 8;
    if (orientation == TURNED_BACK) return image.transformed(QTransform().rotate(270));
    const bool isMirrored = orientation == 2 || orientation == 3 || orientation == 7;
    const bool isFlipped = orientation == 3 || orientation == 4 || orientation == 5;
    const QImage turned = isMirrored || isFlipped ? image.mirrored(isMirrored, isFlipped) : image;
    return orientation >= 5 ? turned.transformed(QTransform().rotate(90)) : turned;
}

QImage decodeJpeg(const QByteArray& bytes) {
    JpegReading reading;
    const bool isRead = readJpeg(reading, bytes);
    if (reading.isMade) jpeg_destroy_decompress(&reading.info);
    if (!isRead) return {};
    const QSize size(static_cast<int>(reading.info.image_width), static_cast<int>(reading.info.image_height));
    QImage image = upright(scaledTo(std::move(reading.image), scaledSize(size)), exifOrientation(reading.exif));
    if (!reading.profile.isEmpty()) image.setColorSpace(QColorSpace::fromIccProfile(reading.profile));
    return finished(image);
}

// PNG. As for JPEG, errors jump back over the decoder's own frames.

/// The file, which the decoder reads in order. Each chunk is checked as its first byte is read, before the decoder
/// can make room for it: one that runs past the end of the file is never read, however much it claims.
struct PngSource {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    std::size_t nextChunk = PNG_SIGNATURE.size();
    bool isInImageData = false;
    /// From the header, once it is read.
    png_uint_32 height = 0;
    bool isInterlaced = false;
    std::size_t imageDataLeft = MOST_PNG_DATA_AFTER_PIXELS;
    /// Whether the reading stopped in image data beyond the pixels, which it then has whole.
    bool isCutShort = false;
};

void readPngBytes(png_structp png, png_bytep out, std::size_t count) {
    auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source.size - source.at) png_error(png, "the file ends");
    while (source.nextChunk < source.at + count) {
        const std::size_t left = source.size - source.nextChunk;
        if (left < PNG_FRAMING) png_error(png, "a chunk runs past the end");
        const png_uint_32 length = png_get_uint_32(source.bytes + source.nextChunk);
        if (length > left - PNG_FRAMING) png_error(png, "a chunk runs past the end");
        source.isInImageData = std::memcmp(source.bytes + source.nextChunk + 4, "IDAT", 4) == 0;
        source.nextChunk += PNG_FRAMING + length;
    }
    // The decoder has read every row once it is past the last, or past the last pass of an interlaced picture.
    const bool arePixelsRead =
        source.height > 0 && (source.isInterlaced ? png_get_current_pass_number(png) >= 7
                                                  : png_get_current_row_number(png) >= source.height);
    if (arePixelsRead && source.isInImageData) {
        if (count > source.imageDataLeft) {
            source.isCutShort = true;
            png_error(png, "the image data runs on");
        }
        source.imageDataLeft -= count;
    }
    std::memcpy(out, source.bytes + source.at, count);
    source.at += count;
}

[[noreturn]] void failPng(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

enum class Colour { Kept, LeftOut };

/// Scales rows of four channels of 8 bits into a smaller image as they come, each of its pixels the mean of the part of
/// the rows that it covers, as Qt's reader scales such a picture: down the rows first, then along each row, and each
/// mean rounded down. Only the sums of one row are held beside the image.
class RowScaler {
public:
    RowScaler(QImage& image, QSize size)
        : image_(image),
          inWidth_(static_cast<quint64>(size.width())),
          inHeight_(static_cast<quint64>(size.height())),
          sums_(inWidth_ * CHANNELS),
          wanted_(inHeight_) {}

    quint64 rowsTaken() const { return rowsTaken_; }

    void take(const png_byte* row) {
        // Each row taken counts as many parts as the image has rows, and each of the image's takes as many as there
        // are rows to take; so along a row.
        const auto outHeight = static_cast<quint64>(image_.height());
        for (quint64 left = outHeight; left > 0;) {
            const quint64 taken = std::min(left, wanted_);
            for (quint64 at = 0; at < sums_.size(); ++at) {
                sums_[at] += taken * row[at];
            }
            left -= taken;
            wanted_ -= taken;
            if (wanted_ == 0 && madeRows_ < outHeight) makeRow();
        }
        ++rowsTaken_;
    }

private:
    static constexpr quint64 CHANNELS = 4;

    void makeRow() {
        for (quint64& sum : sums_) {
            sum /= inHeight_;
        }
        const auto outWidth = static_cast<quint64>(image_.width());
        uchar* out = image_.scanLine(static_cast<int>(madeRows_));
        quint64 pixel = 0;
        quint64 pixelLeft = outWidth;
        for (quint64 x = 0; x < outWidth; ++x) {
            quint64 sum[CHANNELS] = {};
            for (quint64 wanted = inWidth_; wanted > 0;) {
                if (pixelLeft == 0) {
                    ++pixel;
                    pixelLeft = outWidth;
                }
                const quint64 taken = std::min(pixelLeft, wanted);
                for (quint64 channel = 0; channel < CHANNELS; ++channel) {
                    sum[channel] += taken * sums_[pixel * CHANNELS + channel];
                }
                pixelLeft -= taken;
                wanted -= taken;
            }
            for (quint64 channel = 0; channel < CHANNELS; ++channel) {
                out[x * CHANNELS + channel] = static_cast<uchar>(sum[channel] / inWidth_);
            }
        }
        std::fill(sums_.begin(), sums_.end(), 0);
        wanted_ = inHeight_;
        ++madeRows_;
    }

    QImage& image_;
    quint64 inWidth_;
    quint64 inHeight_;
    std::vector<quint64> sums_;
    /// The parts that the image's row at hand still takes.
    quint64 wanted_;
    quint64 madeRows_ = 0;
    quint64 rowsTaken_ = 0;
};

struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngSource source;
    QImage image;
    std::vector<png_bytep> rows;
    /// For a picture scaled as it is read: the row at hand, and where it goes.
    std::vector<png_byte> row;
    std::optional<RowScaler> scaler;
    /// Whether Qt's reader, whose results pictures keep, would give the picture an alpha channel.
    bool hasAlpha = false;
    QColorSpace colourSpace;
};

/// Whether the transparency that the header and the tRNS chunk give leaves any pixel less than opaque, as Qt's reader
/// judges it for palettes and grey of up to 8 bits.
bool isTranslucent(png_structp png, png_infop info, int colourType, int bitDepth) {
    if (colourType & PNG_COLOR_MASK_ALPHA) return true;
    png_bytep alphas = nullptr;
    int count = 0;
    png_color_16p colour = nullptr;
    if (!png_get_tRNS(png, info, &alphas, &count, &colour)) return false;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        return alphas && std::any_of(alphas, alphas + count, [](png_byte alpha) { return alpha != 255; });
    }
    if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth <= 8) {
        return colour && colour->gray < (bitDepth == 8 ? 256 : 1 << bitDepth);
    }
    return true;
}

QColorSpace pngColourSpace(png_structp png, png_infop info) {
    int intent = -1;
    if (png_get_sRGB(png, info, &intent) && intent >= 0 && intent <= 3) return QColorSpace::SRgb;
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length)) {
        QColorSpace space = QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char*>(profile), static_cast<qsizetype>(length)));
        if (space.isValid()) return space;
    }
    double gamma = 0;
    if (!png_get_gAMA(png, info, &gamma) || gamma <= 0) return {};
    double white[2], red[2], green[2], blue[2];
    if (png_get_cHRM(png, info, &white[0], &white[1], &red[0], &red[1], &green[0], &green[1], &blue[0], &blue[1])) {
        const QColorSpace space({white[0], white[1]}, {red[0], red[1]}, {green[0], green[1]}, {blue[0], blue[1]},
                                QColorSpace::TransferFunction::Gamma, static_cast<float>(1 / gamma));
        if (space.isValid()) return space;
    }
    return {QColorSpace::Primaries::SRgb, static_cast<float>(1 / gamma)};
}

/// The colours of a palette, or of grey, by index, as Qt's reader gave them; a damaged file's indices beyond the
/// palette take its first colour.
QList<QRgb> pngColourTable(png_structp png, png_infop info, int colourType, int bitDepth) {
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_color_16p key = nullptr;
    const bool hasTransparency = png_get_tRNS(png, info, &alphas, &alphaCount, &key) != 0;
    QList<QRgb> colours;
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_colorp palette = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &palette, &count);
        for (int index = 0; index < count; ++index) {
            const int alpha = hasTransparency && alphas && index < alphaCount ? alphas[index] : 255;
            colours += qRgba(palette[index].red, palette[index].green, palette[index].blue, alpha);
        }
        if (!colours.isEmpty()) colours.resize(1 << bitDepth, colours.first());
        return colours;
    }
    const int greys = 1 << bitDepth;
    for (int index = 0; index < greys; ++index) {
        const int grey = index * 255 / (greys - 1);
        colours += qRgb(grey, grey, grey);
    }
    if (hasTransparency && key && key->gray < greys) colours[key->gray] = 0;
    return colours;
}

bool readPng(PngReading& reading, Colour colour, const std::function<bool(QSize, int)>& admits) {
    png_structp png = reading.png;
    png_infop info = reading.info;
    if (setjmp(png_jmpbuf(png))) {
        // Stopped in image data beyond the pixels, which are then whole; the last row may wait to be scaled.
        if (!reading.source.isCutShort) return false;
        if (reading.scaler && reading.scaler->rowsTaken() < reading.source.height) {
            reading.scaler->take(reading.row.data());
        }
        return true;
    }
    png_set_read_fn(png, &reading.source, readPngBytes);
    png_set_user_limits(png, MOST_PNG_SIDE, MOST_PNG_SIDE);
    png_set_chunk_cache_max(png, MOST_PNG_KEPT_CHUNKS);
    png_set_chunk_malloc_max(png, MOST_PNG_CHUNK_BYTES);
    // Every ancillary chunk but the transparency is left unread: texts, which a few kilobytes can inflate to
    // gigabytes, and the rest that no picture shows. Pictures keep their colour space.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    if (colour == Colour::Kept) {
        static constexpr png_byte COLOUR_CHUNKS[] = "sRGB\0iCCP\0gAMA\0cHRM";
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_AS_DEFAULT, COLOUR_CHUNKS, 4);
    }
    png_read_info(png, info);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    if (!isWithinPixels(width, height) || !admits(size, bitDepth)) return false;
    reading.source.height = height;
    reading.source.isInterlaced = interlace != PNG_INTERLACE_NONE;
    reading.hasAlpha = isTranslucent(png, info, colourType, bitDepth);
    if (colour == Colour::Kept) reading.colourSpace = pngColourSpace(png, info);

    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    const bool isColour = (colourType & PNG_COLOR_MASK_COLOR) != 0;
    const bool hasAlphaInData = (colourType & PNG_COLOR_MASK_ALPHA) || hasTransparency;
    // Qt's reader kept a palette, and grey of fewer bits or with a transparent one, as indices, and scaled them from
    // those, which comes out differently.
    // Only a picture is scaled, never an animation's bitmap.
    const bool isScaled = colour == Colour::Kept && scaledSize(size) != size;
    const bool isIndexed =
        isScaled && (colourType == PNG_COLOR_TYPE_PALETTE ||
                     (colourType == PNG_COLOR_TYPE_GRAY && bitDepth <= 8 && (bitDepth < 8 || hasTransparency)));
    QImage::Format format = QImage::Format_RGB32;
    if (isIndexed) {
        png_set_packing(png);
        format = QImage::Format_Indexed8;
    } else if (png_set_expand(png); bitDepth == 16) {
        if (!isColour && !hasAlphaInData) {
            format = QImage::Format_Grayscale16;
        } else {
            if (!isColour) png_set_gray_to_rgb(png);
            if (!hasAlphaInData) png_set_filler(png, 0xffff, PNG_FILLER_AFTER);
            format = hasAlphaInData ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
        }
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) png_set_swap(png);
    } else {
        if (!isColour) png_set_gray_to_rgb(png);
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
            png_set_bgr(png);
            if (!hasAlphaInData) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        } else {
            if (hasAlphaInData)
                png_set_swap_alpha(png);
            else
                png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
        }
        format = hasAlphaInData ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    // A picture of colour, or grey and alpha, of 8 bits to a channel is scaled as its rows are read, where Qt's reader
    // did so; the rest, and the passes of an interlaced one, need it whole.
    const bool isScaledInRows = isScaled && bitDepth == 8 && interlace == PNG_INTERLACE_NONE &&
                                (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGB_ALPHA ||
                                 colourType == PNG_COLOR_TYPE_GRAY_ALPHA);
    reading.image = QImage(isScaledInRows ? scaledSize(size) : size, format);
    if (reading.image.isNull()) return false;
    if (isIndexed) reading.image.setColorTable(pngColourTable(png, info, colourType, bitDepth));
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    if (isScaledInRows) {
        if (rowBytes != std::size_t{width} * 4) return false;
        reading.row.resize(rowBytes);
        reading.scaler.emplace(reading.image, size);
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, reading.row.data(), nullptr);
            reading.scaler->take(reading.row.data());
        }
        png_read_end(png, nullptr);
        return true;
    }
    if (rowBytes > std::size_t(reading.image.bytesPerLine())) return false;
    reading.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        reading.rows[y] = reading.image.scanLine(static_cast<int>(y));
    }
    png_read_image(png, reading.rows.data());
    png_read_end(png, nullptr);
    return true;
}

QImage decodePng(QByteArrayView bytes, Colour colour, const std::function<bool(QSize, int)>& admits) {
    PngReading reading;
    reading.source.bytes = reinterpret_cast<const unsigned char*>(bytes.data());
    reading.source.size = static_cast<std::size_t>(bytes.size());
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    if (!reading.png) return {};
    reading.info = png_create_info_struct(reading.png);
    const bool isRead = reading.info && readPng(reading, colour, admits);
    png_destroy_read_struct(&reading.png, &reading.info, nullptr);
    if (!isRead) return {};
    QImage image = std::move(reading.image);
    if (!reading.hasAlpha && image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
    image.setColorSpace(reading.colourSpace);
    return image;
}

QImage decodeWebp(const QByteArray& bytes) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "webp");
    const QSize size = reader.size();
    if (!isWithinPixels(size.width(), size.height())) return {};
    const QSize wanted = scaledSize(size);
    if (wanted != size) reader.setScaledSize(wanted);
    return finished(reader.read());
}

}  // namespace

QImage decodePicture(const QByteArray& bytes) {
    if (bytes.startsWith(PNG_SIGNATURE)) {
        const QImage image = decodePng(bytes, Colour::Kept, [](QSize, int) { return true; });
        if (image.isNull()) return {};
        return finished(scaledTo(image, scaledSize(image.size())));
    }
    if (bytes.startsWith("\xff\xd8")) return decodeJpeg(bytes);
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return decodeWebp(bytes);
    return {};
}

QImage decodePngBitmap(QByteArrayView bytes, const std::function<bool(QSize size, int bitDepth)>& admits) {
    if (!bytes.startsWith(PNG_SIGNATURE)) return {};
    QImage image = decodePng(bytes, Colour::LeftOut, admits);
    return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace kovira::desktop
