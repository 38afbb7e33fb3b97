#pragma once

#include <chrono>
#include <string_view>

namespace kovira::desktop {

/// Whether the bytes are a video or a sound in a format that clips come in, which FFmpeg plays from the bytes alone.
///
/// FFmpeg also takes playlists, session descriptions and other texts for media, and would open whatever files and
/// addresses they name, or listen on the ports that they give.
bool isSelfContained(std::string_view bytes);

/// How long a clip may take to open, from its bytes to its first frame's format.
constexpr std::chrono::milliseconds CLIP_OPENING_TIME{1000};

/// Whether the player may be given the bytes: they are self-contained, and FFmpeg opens them as the player would,
/// within the time and its limit on blocks, finding no more streams than a clip has, no frame larger than a phone
/// records, and no more samples than the bytes could hold. Slow, so call it off the UI thread.
bool opensAsClip(std::string_view bytes, std::chrono::milliseconds patience = CLIP_OPENING_TIME);

}  // namespace kovira::desktop
