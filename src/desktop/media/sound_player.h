#pragma once

#include <memory>
#include <optional>
#include <string>

#include "desktop/media/clip.h"
#include "host/media/media.h"

namespace kovira::desktop {

class Background;
class Fetcher;

/// Reports its progress from the scheduler's clock, so that it is the same with and without an audio device.
class SoundPlayer final : public Sound, public std::enable_shared_from_this<SoundPlayer> {
public:
    SoundPlayer(Scheduler& scheduler, Background& checks, Listener listener)
        : scheduler_(scheduler), checks_(checks), listener_(std::move(listener)) {}

    void play(Fetcher& fetcher, const std::string& url);

private:
    void schedule(double seconds, void (SoundPlayer::*step)());
    void start();
    void awaitNextReport();
    void reportProgress();
    void finish();
    double secondsPlayed() const { return scheduler_.now() - startTime_; }

    Scheduler& scheduler_;
    Background& checks_;
    Listener listener_;
    std::optional<Clip> clip_;
    double startTime_ = 0;
    double duration_ = 0;
};

}  // namespace kovira::desktop
