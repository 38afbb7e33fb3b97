/*
 * Takes a clip from bytes to playback in two stages. The constructor starts the deadline and the
 * background check; if the check passes, `open` builds the player and connects its signals, which
 * lead to `becomeReady` or `giveUp`. `opening_` is both the scheduler's outstanding work and the
 * mark that neither has happened yet. Calls to play or mute before the player exists are
 * remembered and applied in `open`.
 */
#include "desktop/media/clip.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <chrono>

#include "desktop/background.h"
#include "desktop/media/clip_format.h"
#include "desktop/media/media_library.h"

namespace kovira::desktop {
namespace {

// Runs from the constructor, so it covers the wait for the check as well as the player's own
// opening.
constexpr std::chrono::seconds OPENING_TIMEOUT{10};

/// Playing through an output that has no device crashes.
bool canBeHeard() {
    return QGuiApplication::platformName() != u"offscreen" && !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace

Clip::Clip(const QByteArray& bytes, Scheduler& scheduler, Background& checks, Listener listener)
    : listener_(std::move(listener)) {
    opening_ = scheduler.beginWork();
    deadline_.setSingleShot(true);
    deadline_.callOnTimeout([this] { giveUp(); });
    deadline_.start(OPENING_TIMEOUT);
    bytes_.setData(bytes);
    // The data must be set before this, since an open QBuffer refuses new data.
    bytes_.open(QIODevice::ReadOnly);
    // The player opens what it is given on the UI thread, out of reach of the deadline.
    checks.run(
        [bytes] {
            // The lambda's own QByteArray keeps these bytes valid even if the clip is destroyed
            // during the check.
            return opensAsClip({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        },
        [this, alive = std::weak_ptr(alive_)](bool isClip) {
            // `alive` is tested first, because `opening_` is gone with a destroyed clip. An empty
            // `opening_` means that the deadline came first, and a late yes must not make a
            // player.
            if (alive.expired() || !opening_) return;
            if (isClip) {
                open();
            } else {
                giveUp();
            }
        });
}

// Defined here, where the Qt classes that the header only declares are complete, as unique_ptr
// needs to delete them.
Clip::~Clip() = default;

double Clip::duration() const {
    // Qt counts in milliseconds: 2500 gives 2.5. Before the player exists and after a failure it
    // is 0.
    return player_ ? static_cast<double>(player_->duration()) / 1000 : 0;
}

void Clip::setMuted(bool muted) {
    isMuted_ = muted;
    if (speaker_) speaker_->setMuted(muted);
}

void Clip::play() {
    isPlaying_ = true;
    // With neither speaker nor screen the wish is only noted, so a sound that cannot be heard does
    // not run and never reports its end.
    if (player_ && (speaker_ || screen_)) player_->play();
}

void Clip::pause() {
    isPlaying_ = false;
    if (player_) player_->pause();
}

void Clip::open() {
    prepareMediaLibrary();
    player_ = std::make_unique<QMediaPlayer>();
    if (canBeHeard()) {
        speaker_ = std::make_unique<QAudioOutput>();
        speaker_->setMuted(isMuted_);
        player_->setAudioOutput(speaker_.get());
    }

    // Queued, so that nothing is heard of the player from inside a call to it, or from one of its threads.
    const auto listen = [this](auto* sender, auto signal, auto slot) {
        // `deadline_` serves as the receiver because the clip is no QObject; its destruction ends
        // the connections.
        QObject::connect(sender, signal, &deadline_, slot, Qt::QueuedConnection);
    };
    if (listener_.frame) {
        screen_ = std::make_unique<QVideoSink>();
        player_->setVideoSink(screen_.get());
        listen(screen_.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { showFrame(frame); });
    }
    listen(player_.get(), &QMediaPlayer::errorOccurred, [this] { giveUp(); });
    listen(player_.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        // A queued status can still arrive after `giveUp` has dropped the player.
        if (player_ && status == QMediaPlayer::LoadedMedia) loaded();
        if (player_ && status == QMediaPlayer::EndOfMedia) ended();
    });
    // Comes after the outputs and connections, so that no signal from loading is missed.
    player_->setSourceDevice(&bytes_);
    if (isPlaying_) play();
}

void Clip::loaded() {
    if (!(screen_ ? player_->hasVideo() : player_->hasAudio())) return giveUp();
    // A video waits for its first valid frame instead, in `showFrame`.
    if (!screen_) becomeReady();
}

void Clip::ended() {
    // A video that ends before showing any valid frame has failed.
    if (opening_) return giveUp();
    if (listener_.ended) listener_.ended();
}

void Clip::showFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    // The frame goes out before `ready`, so the listener already has a picture when it hears that.
    listener_.frame(frame);
    becomeReady();
}

void Clip::becomeReady() {
    // Every valid frame leads here, but only the first finds the clip still opening.
    if (!opening_) return;
    // Left running, the deadline would take the player away from a clip that is already ready.
    deadline_.stop();
    opening_.reset();
    listener_.ready();
}

void Clip::giveUp() {
    // Also reached by an error after the clip was ready; `opening_` is then already empty, and
    // resetting it does nothing.
    opening_.reset();
    player_.reset();
}

}  // namespace kovira::desktop
