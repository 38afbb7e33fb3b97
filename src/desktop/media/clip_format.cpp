#include "desktop/media/clip_format.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

#include "desktop/media/media_library.h"

namespace kovira::desktop {
namespace {

constexpr std::size_t ID3_HEADER_SIZE = 10;
constexpr unsigned char ID3_HAS_FOOTER = 0x10;
/// How far a text that FFmpeg reads line by line is looked for.
constexpr std::size_t TEXT_WINDOW = 2048;
/// The shortest line that makes a text format out of what follows a frame header, such as a session description's
/// "c=IN IP".
constexpr std::size_t SHORTEST_LINE = 7;
/// A picture, a sound, and the tracks of metadata that phones add.
constexpr unsigned MOST_STREAMS = 4;
/// The samples of all streams together, each of which the demuxer indexes in 24 bytes, and the player indexes again on
/// the UI thread as it opens the clip: about three hours of video with its sound, 12 MB and some 15 ms.
constexpr std::size_t MOST_SAMPLES = 500'000;
/// 4K.
constexpr int LONGER_SIDE = 3840;
constexpr int SHORTER_SIDE = 2160;

using Clock = std::chrono::steady_clock;

/// What FFmpeg's prober may find, by the names it gives them: MP3, AAC, WAV, Ogg, FLAC, CAF, AMR, MP4 and WebM.
constexpr std::array DEMUXERS{
    "mp3", "aac", "wav", "ogg", "flac", "caf", "amr", "amrnb", "amrwb", "mov,mp4,m4a,3gp,3g2,mj2", "matroska,webm"};

unsigned char byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

/// The length of the ID3 tag that the bytes begin with, as FFmpeg measures it: its size is four 7-bit digits, and a
/// footer repeats the header.
std::optional<std::size_t> id3TagLength(std::string_view bytes) {
    if (bytes.size() < ID3_HEADER_SIZE || !bytes.starts_with("ID3")) return std::nullopt;
    if (byteAt(bytes, 3) == 0xff || byteAt(bytes, 4) == 0xff) return std::nullopt;
    std::size_t size = 0;
    for (std::size_t index = 6; index < ID3_HEADER_SIZE; ++index) {
        if (byteAt(bytes, index) & 0x80) return std::nullopt;
        size = size << 7 | byteAt(bytes, index);
    }
    return ID3_HEADER_SIZE + size + ((byteAt(bytes, 5) & ID3_HAS_FOOTER) ? ID3_HEADER_SIZE : 0);
}

/// What follows the ID3 tags at the start, which the demuxer skips one after another.
std::string_view withoutId3Tags(std::string_view bytes) {
    while (const auto length = id3TagLength(bytes)) {
        bytes.remove_prefix(std::min(*length, bytes.size()));
    }
    return bytes;
}

/// An MPEG audio frame's header: 11 bits of sync, and no reserved version, layer, bit rate or sampling rate.
bool isMpegAudioHeader(std::string_view bytes) {
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xff || (byteAt(bytes, 1) & 0xe0) != 0xe0) return false;
    const int version = byteAt(bytes, 1) >> 3 & 3;
    const int layer = byteAt(bytes, 1) >> 1 & 3;
    const int bitRate = byteAt(bytes, 2) >> 4;
    const int samplingRate = byteAt(bytes, 2) >> 2 & 3;
    return version != 1 && layer != 0 && bitRate != 15 && samplingRate != 3;
}

/// An ADTS frame's header, of AAC: 12 bits of sync, layer 0, a known sampling rate, and a frame at least as long.
bool isAdtsHeader(std::string_view bytes) {
    constexpr std::size_t HEADER_SIZE = 7;
    constexpr int SAMPLING_RATES = 13;
    if (bytes.size() < HEADER_SIZE || byteAt(bytes, 0) != 0xff || (byteAt(bytes, 1) & 0xf6) != 0xf0) return false;
    const int samplingRate = byteAt(bytes, 2) >> 2 & 0xf;
    const std::size_t frameLength = (byteAt(bytes, 3) & 3U) << 11 | byteAt(bytes, 4) << 3U | byteAt(bytes, 5) >> 5U;
    return samplingRate < SAMPLING_RATES && frameLength >= HEADER_SIZE;
}

bool hasSignature(std::string_view bytes) {
    // WAV, Ogg, FLAC, CAF, AMR and WebM.
    constexpr std::array SIGNATURES{"RIFF", "OggS", "fLaC", "caff", "#!AMR", "\x1a\x45\xdf\xa3"};
    const bool isMp4 = bytes.starts_with('\0') && bytes.size() > 4 && bytes.substr(4).starts_with("ftyp");
    return isMp4 || isMpegAudioHeader(bytes) || isAdtsHeader(bytes) ||
           std::ranges::any_of(SIGNATURES, [&](const char* start) { return bytes.starts_with(start); });
}

bool isPrintable(char byte) {
    return (byte >= ' ' && byte <= '~') || byte == '\t';
}

/// Binary media has a zero byte early on. What comes before it is read as lines by FFmpeg's text formats.
bool holdsLineOfText(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, std::min(bytes.find('\0'), TEXT_WINDOW));
    for (std::size_t lineBreak = head.find_first_of("\r\n"); lineBreak != std::string_view::npos;
         lineBreak = head.find_first_of("\r\n", lineBreak + 1)) {
        const std::string_view line = head.substr(lineBreak + 1, SHORTEST_LINE);
        if (line.size() == SHORTEST_LINE && std::ranges::all_of(line, isPrintable)) return true;
    }
    return false;
}

/// The bytes as FFmpeg reads them from a device, which gives up once the time is past.
struct Reader {
    static int read(void* opaque, std::uint8_t* buffer, int size) {
        auto& reader = *static_cast<Reader*>(opaque);
        if (Clock::now() > reader.deadline) return AVERROR_EXIT;
        const std::string_view part =
            reader.bytes.substr(std::min(reader.position, reader.bytes.size()), static_cast<std::size_t>(size));
        if (part.empty()) return AVERROR_EOF;
        std::memcpy(buffer, part.data(), part.size());
        reader.position += part.size();
        return static_cast<int>(part.size());
    }

    static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
        auto& reader = *static_cast<Reader*>(opaque);
        const auto size = static_cast<std::int64_t>(reader.bytes.size());
        if (whence & AVSEEK_SIZE) return size;
        const int origin = whence & ~AVSEEK_FORCE;
        const std::int64_t base = origin == SEEK_CUR   ? static_cast<std::int64_t>(reader.position)
                                  : origin == SEEK_END ? size
                                                       : 0;
        if (offset > size - base || offset < -base) return AVERROR(EINVAL);
        reader.position = static_cast<std::size_t>(base + offset);
        return base + offset;
    }

    std::string_view bytes;
    Clock::time_point deadline = Clock::time_point::max();
    std::size_t position = 0;
};

/// A device of FFmpeg's over the reader, which must outlive it.
struct Device {
    explicit Device(Reader& reader) {
        constexpr int BUFFER_SIZE = 4096;
        auto* buffer = static_cast<unsigned char*>(av_malloc(BUFFER_SIZE));
        context =
            buffer ? avio_alloc_context(buffer, BUFFER_SIZE, 0, &reader, Reader::read, nullptr, Reader::seek) : nullptr;
        if (!context) av_free(buffer);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (!context) return;
        av_freep(&context->buffer);
        avio_context_free(&context);
    }

    AVIOContext* context = nullptr;
};

/// The format that FFmpeg finds the bytes in when the player opens them: from a device, under no file name.
std::string probedFormat(std::string_view bytes) {
    prepareMediaLibrary();
    Reader reader{bytes};
    const Device device(reader);
    const AVInputFormat* format = nullptr;
    const bool isFound =
        device.context && av_probe_input_buffer2(device.context, &format, "", nullptr, 0, 0) >= 0 && format;
    return isFound ? format->name : "";
}

/// No larger than a phone records, upright or on its side.
bool isPhoneSized(const AVCodecParameters& stream) {
    return std::max(stream.width, stream.height) <= LONGER_SIDE &&
           std::min(stream.width, stream.height) <= SHORTER_SIDE;
}

/// What the demuxer says of the streams it found. The bytes can hold no more samples than they have bytes, and the
/// streams together no more than a clip has.
bool claimsWhatItHolds(const AVFormatContext& clip, std::size_t size) {
    if (clip.nb_streams < 1 || clip.nb_streams > MOST_STREAMS) return false;
    std::size_t allSamples = 0;
    std::size_t allEntries = 0;
    for (const AVStream* stream : std::span(clip.streams, clip.nb_streams)) {
        const auto samples = static_cast<std::size_t>(std::max<std::int64_t>(stream->nb_frames, 0));
        const auto entries = static_cast<std::size_t>(std::max(avformat_index_get_entries_count(stream), 0));
        if (samples > size || entries > size || !isPhoneSized(*stream->codecpar)) return false;
        allSamples += samples;
        allEntries += entries;
    }
    return allSamples <= MOST_SAMPLES && allEntries <= MOST_SAMPLES;
}

}  // namespace

bool isSelfContained(std::string_view bytes) {
    // The prober has the last word, since it knows formats that the checks before it cannot tell apart from media.
    const std::string_view media = withoutId3Tags(bytes);
    if (!hasSignature(media) || holdsLineOfText(media)) return false;
    return std::ranges::find(DEMUXERS, probedFormat(bytes)) != DEMUXERS.end();
}

bool opensAsClip(std::string_view bytes, std::chrono::milliseconds patience) {
    Reader reader{bytes, Clock::now() + patience};
    if (!isSelfContained(bytes)) return false;
    const Device device(reader);
    AVFormatContext* clip = device.context ? avformat_alloc_context() : nullptr;
    if (!clip) return false;
    clip->pb = device.context;
    clip->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The demuxer stops at once at a stream too many, before it reads that stream's tables.
    clip->max_streams = MOST_STREAMS;
    // As the player opens it; a failed open frees the context.
    if (avformat_open_input(&clip, "", nullptr, nullptr) < 0) return false;
    const std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closing(&clip, avformat_close_input);

    // Sizes are checked before the stream information is found, which decodes a frame or two.
    if (!claimsWhatItHolds(*clip, bytes.size())) return false;
    return avformat_find_stream_info(clip, nullptr) >= 0 && claimsWhatItHolds(*clip, bytes.size()) &&
           Clock::now() <= reader.deadline;
}

}  // namespace kovira::desktop
