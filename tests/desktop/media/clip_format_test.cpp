#include "desktop/media/clip_format.h"

#include <chrono>

#include <gtest/gtest.h>

#include "desktop/media/crafted_clips.h"
#include "sample/media.h"

namespace kovira::desktop {
namespace {

/// An ID3 tag of that content, with a footer if `footer` is given, which then takes the place of the real one.
std::string id3Tag(const std::string& content, const std::string& footer = "") {
    const std::size_t size = content.size();
    std::string tag = std::string("ID3\x04\x00", 5) + (footer.empty() ? '\0' : '\x10');
    for (const int shift : {21, 14, 7, 0}) {
        tag += static_cast<char>(size >> shift & 0x7f);
    }
    return tag + content + footer;
}

std::string repeated(const std::string& frame, int count = 20) {
    std::string frames;
    for (int n = 0; n < count; ++n) {
        frames += frame;
    }
    return frames;
}

// MPEG-1 layer III at 128 kbit/s and 44.1 kHz is 417 bytes a frame; the ADTS frame says it is 107 bytes long.
const std::string MPEG_HEADER = "\xff\xfb\x90\x64";
const std::string MP3 = repeated(MPEG_HEADER + std::string(413, '\0'));
const std::string ADTS = repeated(std::string("\xff\xf1\x50\x80\x0d\x7f\xfc", 7) + std::string(100, '\0'));
const std::string PLAYLIST = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nhttp://127.0.0.1:9/a.ts\n#EXT-X-ENDLIST\n";
/// The clip, followed by a box of that many bytes that no reader looks into.
std::string padded(const std::string& clip, std::size_t count) {
    return clip + crafted::detail::box("free", std::string(count, '\0'));
}

const std::string SESSION = "v=0\nc=IN IP4 0.0.0.0\nm=audio 5004 RTP/AVP 0\n";

TEST(ClipFormat, TakesTheFormatsOfClips) {
    const std::pair<const char*, std::string> cases[] = {
        {"WAV", std::string(*sample::findMedia("/voice.wav"))},
        {"MP4", std::string(*sample::findMedia("/clip.mp4"))},
        {"MP3", MP3},
        {"MP3 after tags", id3Tag("TIT2") + id3Tag(std::string(6, '\0'), "3DI\x04" + std::string(6, '\0')) + MP3},
        {"AAC", ADTS},
        {"AAC after a tag", id3Tag("x") + ADTS},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_TRUE(isSelfContained(bytes)) << name;
    }
}

TEST(ClipFormat, RefusesWhatNamesOtherFilesOrAddressesOrPorts) {
    const std::pair<const char*, std::string> cases[] = {
        // The footer is ten bytes more than the tag's size tells, and hides the byte that passes for a frame.
        {"playlist behind a footer", id3Tag("", '\xff' + std::string(9, '\0')) + PLAYLIST},
        {"playlist", PLAYLIST},
        {"concatenation", "ffconcat version 1.0\nfile private.mp4\n"},
        {"session behind a byte", '\xff' + SESSION},
        {"session behind a frame header", MPEG_HEADER + '\n' + SESSION},
        {"session behind an AMR signature", "#!AMR\n" + SESSION},
        {"session past the first 2 KiB", MPEG_HEADER + std::string(3000, 'x') + '\n' + SESSION},
        {"manifest behind a frame header",
         MPEG_HEADER + R"(<MPD profiles="urn:mpeg:dash:profile:isoff-on-demand:2011"><Period/></MPD>)"},
        {"nothing", ""},
        {"only a tag", id3Tag("TIT2")},
        {"a byte of sync", "\xff\xfb"},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(isSelfContained(bytes)) << name;
    }
}

TEST(ClipFormat, OpensWhatAPhoneRecords) {
    using crafted::Track;
    const std::pair<const char*, std::string> cases[] = {
        {"the sample video", std::string(*sample::findMedia("/clip.mp4"))},
        {"the sample sound", std::string(*sample::findMedia("/voice.wav"))},
        {"MP3", MP3},
        {"4K", crafted::mp4({{.isSound = false, .width = 3840, .height = 2160}})},
        {"4K upright, with sound", crafted::mp4({{.isSound = false, .width = 2160, .height = 3840}, {}})},
        {"as many streams as a phone records", crafted::mp4({{}, {}, {}, {}})},
        {"hours long", padded(crafted::mp4({{.samples = 200'000}, {.samples = 200'000}}), 200'000)},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_TRUE(opensAsClip(bytes)) << name;
    }
}

TEST(ClipFormat, RefusesToOpenWhatClaimsMoreThanItHolds) {
    using crafted::Track;
    const std::pair<const char*, std::string> cases[] = {
        // The demuxer would build an index of 24 bytes a sample: 24 MB here, within the limit on blocks.
        {"a million samples", crafted::mp4({{.samples = 1'000'000}})},
        // 240 MB, past the limit.
        {"ten million samples", crafted::mp4({{.samples = 10'000'000}})},
        {"more samples than bytes", crafted::mp4({{.samples = 2'000}})},
        // Each stream as many as the bytes, which the demuxer and then the player index in 29 MB.
        {"more samples than a clip has",
         padded(crafted::mp4({{.samples = 300'000}, {.samples = 300'000}, {.samples = 300'000}, {.samples = 300'000}}),
                300'000)},
        {"wider than 4K", crafted::mp4({{.isSound = false, .width = 3841, .height = 2160}})},
        {"taller than 4K", crafted::mp4({{.isSound = false, .width = 2160, .height = 3841}})},
        {"square past 4K's height", crafted::mp4({{.isSound = false, .width = 2161, .height = 2161}})},
        {"8192 by 8192", crafted::mp4({{.isSound = false, .width = 8192, .height = 8192}})},
        {"more streams than a clip has", crafted::mp4({{}, {}, {}, {}, {}})},
        {"a playlist", PLAYLIST},
        {"nothing", ""},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(opensAsClip(bytes)) << name;
    }
    EXPECT_FALSE(opensAsClip(std::string(*sample::findMedia("/clip.mp4")), std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace kovira::desktop
