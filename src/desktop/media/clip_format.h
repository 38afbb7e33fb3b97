#pragma once

#include <string_view>

namespace kovira::desktop {

/// Whether the bytes are a video or a sound in a format that clips come in, which FFmpeg plays from the bytes alone.
///
/// FFmpeg also takes playlists, session descriptions and other texts for media, and would open whatever files and
/// addresses they name, or listen on the ports that they give.
bool isSelfContained(std::string_view bytes);

}  // namespace kovira::desktop
