/*
 * Plays a fetched clip and reports on it through a chain of scheduled steps: the clip's readiness
 * leads to `start`, then each step schedules the next until `finish`. Pending steps hold the sound
 * weakly, so they lapse once it is gone.
 */
#include "desktop/media/sound_player.h"

#include "desktop/network/fetcher.h"

namespace kovira::desktop {
namespace {

constexpr double REPORT_SECONDS = 0.1;

}  // namespace

void SoundPlayer::play(Fetcher& fetcher, const std::string& url) {
    fetcher.fetch(url, [this, alive = weak_from_this()](const std::optional<QByteArray>& bytes) {
        if (alive.expired() || !bytes) return;
        clip_.emplace(*bytes, scheduler_, checks_,
                      Clip::Listener{.ready = [this] { schedule(0, &SoundPlayer::start); }});
    });
}

void SoundPlayer::schedule(double seconds, void (SoundPlayer::*step)()) {
    scheduler_.after(seconds, [weak = weak_from_this(), step] {
        // Held through the step, whose listener may let go of the sound.
        if (const auto self = weak.lock()) std::invoke(step, self);
    });
}

void SoundPlayer::start() {
    startTime_ = scheduler_.now();
    duration_ = clip_->duration();
    clip_->play();
    awaitNextReport();
    listener_.started();
}

void SoundPlayer::awaitNextReport() {
    // With 0.25 s left a report comes in 0.1 s, and `finish` 0.15 s after it.
    const double secondsLeft = duration_ - secondsPlayed();
    // The margin keeps the last progress report clear of the end.
    if (secondsLeft > 1.5 * REPORT_SECONDS) {
        schedule(REPORT_SECONDS, &SoundPlayer::reportProgress);
    } else {
        schedule(secondsLeft, &SoundPlayer::finish);
    }
}

void SoundPlayer::reportProgress() {
    awaitNextReport();
    // No division by zero: clips of 0.15 s or less go straight to `finish`.
    listener_.progressed(secondsPlayed() / duration_);
}

void SoundPlayer::finish() {
    listener_.finished();
}

}  // namespace kovira::desktop
