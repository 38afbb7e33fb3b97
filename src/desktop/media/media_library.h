#pragma once

#include <cstddef>

namespace kovira::desktop {

/// The most that FFmpeg may allocate in one block, for any clip and any player. A clip can claim tables of any length,
/// and the demuxer allocates what it claims before it reads it; an hour of video needs an index of a few MiB, and a
/// decoded 4K frame fits too.
constexpr std::size_t MOST_MEDIA_BLOCK_BYTES = 32UL << 20;

/// Sets FFmpeg up before anything opens a clip: limits its blocks, and keeps the chatter of Qt's FFmpeg back end off
/// the terminal (it prints its search for hardware decoders for every clip). Call it before making a player.
void prepareMediaLibrary();

}  // namespace kovira::desktop
