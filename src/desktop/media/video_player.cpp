/*
 * Plays one source by coming back to `update` as things change: it fetches the bytes if there is
 * no load, opens the clip once they are there, and plays it. Frames become pictures in the
 * background, and `paint` draws the latest one made. Work that ends late holds the load weakly, so
 * dropping the load is what cancels it.
 */
#include "desktop/media/video_player.h"

#include <utility>

#include "desktop/background.h"
#include "desktop/media/fill.h"
#include "desktop/network/fetcher.h"

namespace kovira::desktop {

void VideoPlayer::paint(QPainter& painter, Size size) {
    if (load_) paintFilling(painter, load_->picture, size);
}

void VideoPlayer::update() {
    if (!isPlaying()) return pause();
    if (!load_) return fetch();
    if (!load_->bytes) return;

    if (!load_->clip) load_->clip.emplace(*load_->bytes, scheduler_, clipWork_, listener());
    load_->clip->setMuted(isMuted());
    load_->clip->play();
}

void VideoPlayer::unload() {
    load_.reset();
    invalidatePaint();
}

void VideoPlayer::pause() {
    if (!load_ || !load_->clip) return;
    if (load_->clip->isOpening()) {
        // Paused, it would never reach its first frame.
        load_->clip.reset();
    } else {
        load_->clip->pause();
    }
}

void VideoPlayer::fetch() {
    load_ = std::make_shared<Load>();
    fetcher_.fetch(*source(), [this, load = std::weak_ptr(load_)](std::optional<QByteArray> bytes) {
        // The load goes with the player too, so this also guards the use of `this`.
        if (load.expired()) return;
        // The next `play` tries again.
        if (!bytes) return unload();
        load_->bytes = std::move(bytes);
        update();
    });
}

Clip::Listener VideoPlayer::listener() {
    const auto ready = [this] {
        scheduler_.post([this, load = std::weak_ptr(load_)] {
            if (!load.expired()) reportStart();
        });
    };
    const auto frame = [this](const QVideoFrame& newFrame) {
        load_->newFrame = newFrame;
        makePicture();
    };
    return {.ready = ready, .frame = frame, .ended = [this] { ended(); }};
}

/// Of one frame at a time, and then of the latest that came meanwhile: a frame of 4K takes long.
void VideoPlayer::makePicture() {
    // If frames 2, 3 and 4 come while 1 is being converted, each overwrites the last and 4 is
    // converted next. Taking the frame leaves an invalid one, which ends the chain when nothing
    // new has come.
    if (load_->isMakingPicture || !load_->newFrame.isValid()) return;
    load_->isMakingPicture = true;
    if (load_->picture.isNull()) load_->firstPicture = scheduler_.beginWork();
    clipWork_.run([frame = std::exchange(load_->newFrame, {})] { return frame.toImage(); },
                  [this, load = std::weak_ptr(load_)](const QImage& picture) {
                      if (load.expired()) return;
                      load_->isMakingPicture = false;
                      load_->firstPicture.reset();
                      load_->picture = picture;
                      invalidatePaint();
                      makePicture();
                  });
}

void VideoPlayer::ended() {
    // A count of 3 plays three times: the first two ends give 1 and 2 and start again, the third
    // gives 3 and stops. A negative count repeats for ever.
    if (repeatCount() < 0 || ++load_->timesPlayed < repeatCount()) return update();
    load_->timesPlayed = 0;
    setPlaying(false);
}

}  // namespace kovira::desktop
