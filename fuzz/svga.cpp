// Decodes any bytes as an animation, and paints some of its frames.
//
// The inputs are animation files, whose zlib stream holds the message that matters; a change to the stream's bytes
// rarely inflates at all. So most changes are made to the message, which is then compressed again, and the rest to
// the file as it is, for the stream's own faults.

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

#include "desktop/media/svga/decoder.h"
#include "desktop/media/svga/painter.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t MOST_MESSAGE_BYTES = 1 << 20;
constexpr unsigned CHANGES_OF_THE_FILE = 8;
constexpr std::size_t ROOM_TO_GROW = 4096;
constexpr int CANVAS = 96;

/// Empty unless the bytes are a zlib stream that ends within the bound.
std::string inflated(const std::uint8_t* data, std::size_t size) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    std::string message(MOST_MESSAGE_BYTES, '\0');
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(message.data());
    stream.avail_out = static_cast<uInt>(message.size());
    const bool ended = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    message.resize(ended ? stream.total_out : 0);
    inflateEnd(&stream);
    return message;
}

/// The compressed message in place of the file, or 0 where it does not fit.
std::size_t deflated(std::string_view message, std::uint8_t* data, std::size_t maxSize) {
    uLongf size = maxSize;
    const int result =
        compress2(data, &size, reinterpret_cast<const Bytef*>(message.data()), message.size(), Z_BEST_SPEED);
    return result == Z_OK ? size : 0;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::string message = seed % CHANGES_OF_THE_FILE == 0 ? std::string() : inflated(data, size);
    if (message.empty()) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t length = message.size();
    message.resize(length + ROOM_TO_GROW);
    message.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(message.data()), length, message.size()));
    const std::size_t written = deflated(message, data, maxSize);
    return written ? written : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto movie = kovira::desktop::svga::decode({reinterpret_cast<const char*>(data), size});
    if (!movie || movie->length <= 0) return 0;
    QImage canvas(CANVAS, CANVAS, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const int frame : {0, movie->length / 2, movie->length - 1}) {
        kovira::desktop::svga::paintFrame(painter, *movie, frame, QSizeF(CANVAS, CANVAS));
    }
    return 0;
}
