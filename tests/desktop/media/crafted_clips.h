#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kovira::desktop::crafted {

/// MP4 files made to measure: a few hundred bytes, each track claiming what its fields say and holding almost none
/// of it.
struct Track {
    /// A sound of 16-bit samples, else a picture of that size.
    bool isSound = true;
    int width = 0;
    int height = 0;
    /// What the sample tables claim; the file holds the first few.
    std::uint32_t samples = 1;
};

namespace detail {

inline std::string bigEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift & 0xff);
    }
    return out;
}

inline std::string u32(std::uint32_t value) {
    return bigEndian(value, 4);
}

inline std::string u16(std::uint32_t value) {
    return bigEndian(value, 2);
}

inline std::string box(const std::string& type, const std::string& payload) {
    return u32(static_cast<std::uint32_t>(8 + payload.size())) + type + payload;
}

/// A box with a version and flags.
inline std::string fullBox(const std::string& type, const std::string& payload, std::uint32_t flags = 0) {
    return box(type, u32(flags) + payload);
}

inline std::string zeros(std::size_t count) {
    return std::string(count, '\0');
}

inline std::string identity() {
    return u32(0x10000) + zeros(12) + u32(0x10000) + zeros(12) + u32(0x40000000);
}

inline std::string sampleEntry(const Track& track) {
    const std::string head = zeros(6) + u16(1);
    if (track.isSound) return box("sowt", head + zeros(8) + u16(1) + u16(16) + zeros(4) + u32(44100U << 16));
    return box("raw ", head + zeros(16) + u16(track.width) + u16(track.height) + u32(0x480000) + u32(0x480000) +
                           zeros(4) + u16(1) + zeros(32) + u16(24) + u16(0xffff));
}

/// How long each sample of a sound lasts, in the track's time units: more than one, so that the demuxer gives each
/// sample an entry of its own in its index.
constexpr std::uint32_t SAMPLE_DURATION = 1024;

inline std::string trak(const Track& track, int id, std::uint32_t dataOffset) {
    const std::string sampleTable =
        box("stbl", fullBox("stsd", u32(1) + sampleEntry(track)) +
                        fullBox("stts", u32(1) + u32(track.samples) + u32(SAMPLE_DURATION)) +
                        fullBox("stsc", u32(1) + u32(1) + u32(track.samples) + u32(1)) +
                        fullBox("stsz", u32(2) + u32(track.samples)) + fullBox("stco", u32(1) + u32(dataOffset)));
    const std::string header = track.isSound ? fullBox("smhd", zeros(4)) : fullBox("vmhd", zeros(8), 1);
    const std::string media = box(
        "mdia", fullBox("mdhd", zeros(8) + u32(44100) + u32(track.samples) + zeros(4)) +
                    fullBox("hdlr", zeros(4) + (track.isSound ? "soun" : "vide") + zeros(13)) +
                    box("minf", header + box("dinf", fullBox("dref", u32(1) + fullBox("url ", "", 1))) + sampleTable));
    const std::string trackHeader = fullBox("tkhd",
                                            zeros(8) + u32(id) + zeros(4) + u32(track.samples) + zeros(8) + zeros(4) +
                                                u16(track.isSound ? 0x100 : 0) + zeros(2) + identity() +
                                                u32(track.width << 16) + u32(track.height << 16),
                                            3);
    return box("trak", trackHeader + media);
}

}  // namespace detail

/// An MP4 file of those tracks, whose samples all lie in one short run of data.
inline std::string mp4(const std::vector<Track>& tracks) {
    using namespace detail;
    const std::string type = box("ftyp", std::string("isom") + u32(0x200) + "isommp41");
    const auto movie = [&](std::uint32_t dataOffset) {
        std::string boxes =
            fullBox("mvhd", zeros(8) + u32(1000) + u32(1000) + u32(0x10000) + u16(0x100) + zeros(10) + identity() +
                                zeros(24) + u32(static_cast<std::uint32_t>(tracks.size() + 1)));
        for (std::size_t index = 0; index < tracks.size(); ++index) {
            boxes += trak(tracks[index], static_cast<int>(index + 1), dataOffset);
        }
        return box("moov", boxes);
    };
    // The offset of the data does not change the length of the movie's box.
    const auto dataOffset = static_cast<std::uint32_t>(type.size() + movie(0).size() + 8);
    return type + movie(dataOffset) + box("mdat", zeros(64));
}

}  // namespace kovira::desktop::crafted
