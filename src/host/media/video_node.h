#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/view/node.h"

namespace kovira {

/// What a page has asked of a video. The back end derives from it to load, play and paint.
class VideoNode : public Node {
public:
    Content content() const final { return Content::Native; }
    void dropCallbacks() override;

    const std::optional<std::string>& source() const { return source_; }
    bool isMuted() const { return isMuted_; }
    /// Negative for a video that loops forever.
    int repeatCount() const { return repeatCount_; }
    /// Told to play, with something to play, and in a window.
    bool isPlaying() const;

    void setSource(std::string url);
    void setMuted(bool muted);
    void setRepeatCount(int count);
    void setPlaying(bool playing);
    void onDidStart(std::function<void()> callback) { didStart_ = std::move(callback); }

protected:
    /// Brings playback in line with what was asked.
    virtual void update() = 0;
    /// Ends playback and lets go of all that was loaded.
    virtual void unload() = 0;
    void reportStart();

private:
    void enteredStage() override { update(); }
    void leavingStage() override { unload(); }

    std::optional<std::string> source_;
    bool isMuted_ = false;
    int repeatCount_ = 1;
    bool wantsToPlay_ = false;
    std::function<void()> didStart_;
};

}  // namespace kovira
