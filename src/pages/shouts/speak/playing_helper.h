#pragma once

#include <optional>

#include "host/value/value.h"

namespace kovira::shouts::speak {

/// Which shout plays, for the history page and its rows. Used through `Context::instance`.
struct PlayingHelper {
    bool isPlaying() const { return curPlayingData.has_value(); }

    /// The shout's row, from the tap on.
    std::optional<Map> curPlayingData;
    /// 0 until the clip has begun to sound.
    int leftSeconds = 0;
};

}  // namespace kovira::shouts::speak
