#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace kovira {

class Context;

/// Plays one clip at a time, and ends with its window. A clip that cannot be played never starts.
///
/// A callback replaces the one before it.
class KVAudioPlayer {
public:
    explicit KVAudioPlayer(Context& context);
    KVAudioPlayer(const KVAudioPlayer&) = delete;
    KVAudioPlayer& operator=(const KVAudioPlayer&) = delete;
    ~KVAudioPlayer();

    /// The clip of the next `play`.
    KVAudioPlayer& src(std::string_view url);
    KVAudioPlayer& setDidStartCallback(std::function<void()> callback);
    /// Called again and again while the clip plays, with the fraction played: at least 0 and below 1.
    KVAudioPlayer& setProgressCallback(std::function<void(double fraction)> callback);
    KVAudioPlayer& setFinishCallback(std::function<void()> callback);

    /// Plays the clip from its beginning, in place of whatever was playing.
    void play();
    /// Stops. No callback follows.
    void reset();

private:
    struct State;

    Context& context_;
    std::shared_ptr<State> state_;
};

}  // namespace kovira
