#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "host/value/value.h"

namespace kovira::shouts::speak {

// A shout's row is the server's record as it came, with its type and its time mark put in. The shout itself is the
// record's `source`.

inline constexpr const char* KEY_USE_ID = "key_use_id";
inline constexpr const char* CELL_REMOTE_AUDIO = "cell_remote_audio";
inline constexpr const char* CELL_MY_AUDIO = "cell_my_audio";

/// Inside `source`. Once it is set, it stays.
inline constexpr const char* KEY_SHOULD_SHOW_TIME = "shouldShowTime";

/// Whether the user sent the shout: only the number 1 says so, and so does a shout that does not say. The text "1",
/// `true` or anything else is a friend's.
inline bool isMine(const Map& source) {
    const Value isMe = source.get("isMe");
    return isMe.isAbsent() || isMe.asNumber() == 1.0;
}

inline bool isShout(const Map& row) {
    const std::string type = row.text(KEY_USE_ID);
    return type == CELL_MY_AUDIO || type == CELL_REMOTE_AUDIO;
}

inline std::string getAudioId(const Map& row) {
    return row.map("source").text("feedId");
}

/// An empty id is no shout's.
inline bool hasAudioId(const Map& row, std::string_view id) {
    return !id.empty() && getAudioId(row) == id;
}

inline double createAt(const Map& row) {
    return row.map("source").number("createAt");
}

inline bool shouldShowTime(const Map& row) {
    return row.map("source").boolean(KEY_SHOULD_SHOW_TIME);
}

/// The whole seconds, rounded up, that are left of the shout once that fraction of it has played.
inline int secondsLeft(const Map& row, double fraction = 0) {
    constexpr double longestShown = 9999;
    return static_cast<int>(
        std::clamp(std::ceil(row.map("source").number("duration") * (1 - fraction)), 0.0, longestShown));
}

}  // namespace kovira::shouts::speak
