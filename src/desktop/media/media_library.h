#pragma once

namespace kovira::desktop {

/// Keeps the chatter of Qt's FFmpeg back end off the terminal: it prints its search for hardware decoders for every
/// clip. Call it before making a player.
void quietenMediaLibrary();

}  // namespace kovira::desktop
