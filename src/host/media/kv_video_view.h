#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/view/view.h"

namespace kovira {

class Context;
class VideoNode;

/// A video that fills its box. Until its first frame, and if it cannot be played, it shows what lies beneath.
///
/// It plays only while it is in a window: removed, it falls silent and does not start.
class KVVideoView : public Styled<KVVideoView> {
public:
    /// A repeat count.
    static constexpr int FOREVER = -1;

    explicit KVVideoView(Context& context);

    /// An address, or the path of a file that the host made. Playback stops; `play` then starts from the beginning.
    KVVideoView& src(std::string_view url);
    /// Nothing if none was ever set.
    const std::optional<std::string>& src() const;
    KVVideoView& mute(bool value);
    /// How many times the video plays: once, unless told otherwise.
    KVVideoView& repeatCount(int count);
    /// Called once for each source, when its first frame shows.
    KVVideoView& setDidStartCallback(std::function<void()> callback);

    KVVideoView& play();
    KVVideoView& pause();

private:
    VideoNode& video() const;
};

}  // namespace kovira
