#include "desktop/media/clip.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include "desktop/media/media_library.h"

namespace kovira::desktop {
namespace {

constexpr std::chrono::seconds OPENING_TIMEOUT{10};

std::string_view withoutId3Tag(std::string_view bytes) {
    constexpr std::size_t SIZE_OFFSET = 6;
    constexpr std::size_t HEADER_SIZE = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < HEADER_SIZE) return bytes;

    std::size_t size = 0;
    for (const char digit : bytes.substr(SIZE_OFFSET, HEADER_SIZE - SIZE_OFFSET)) {
        size = size << 7 | (digit & 0x7f);
    }
    return bytes.substr(std::min(bytes.size(), HEADER_SIZE + size));
}

/// FFmpeg also takes playlists, and would open whatever files and addresses they name.
bool isSelfContained(std::string_view file) {
    // WAV, Ogg, FLAC, CAF, AMR, WebM, and a frame of MP3 or AAC.
    constexpr std::array SIGNATURES{"RIFF", "OggS", "fLaC", "caff", "#!AMR", "\x1a\x45\xdf\xa3", "\xff"};
    const std::string_view bytes = withoutId3Tag(file);
    const bool isMp4 = bytes.starts_with('\0') && bytes.size() > 4 && bytes.substr(4).starts_with("ftyp");
    return isMp4 || std::ranges::any_of(SIGNATURES, [&](const char* start) { return bytes.starts_with(start); });
}

/// Playing through an output that has no device crashes.
bool canBeHeard() {
    return QGuiApplication::platformName() != u"offscreen" && !QMediaDevices::defaultAudioOutput().isNull();
}

}  // namespace

Clip::Clip(const QByteArray& bytes, Scheduler& scheduler, Listener listener) : listener_(std::move(listener)) {
    if (!isSelfContained({bytes.constData(), static_cast<std::size_t>(bytes.size())})) return;

    opening_ = scheduler.beginWork();
    deadline_.setSingleShot(true);
    deadline_.callOnTimeout([this] { giveUp(); });
    deadline_.start(OPENING_TIMEOUT);
    bytes_.setData(bytes);
    bytes_.open(QIODevice::ReadOnly);
    open();
}

Clip::~Clip() = default;

double Clip::duration() const {
    return player_ ? static_cast<double>(player_->duration()) / 1000 : 0;
}

void Clip::setMuted(bool muted) {
    if (speaker_) speaker_->setMuted(muted);
}

void Clip::play() {
    if (player_ && (speaker_ || screen_)) player_->play();
}

void Clip::pause() {
    if (player_) player_->pause();
}

void Clip::open() {
    quietenMediaLibrary();
    player_ = std::make_unique<QMediaPlayer>();
    if (canBeHeard()) {
        speaker_ = std::make_unique<QAudioOutput>();
        player_->setAudioOutput(speaker_.get());
    }

    // Queued, so that nothing is heard of the player from inside a call to it, or from one of its threads.
    const auto listen = [this](auto* sender, auto signal, auto slot) {
        QObject::connect(sender, signal, &deadline_, slot, Qt::QueuedConnection);
    };
    if (listener_.frame) {
        screen_ = std::make_unique<QVideoSink>();
        player_->setVideoSink(screen_.get());
        listen(screen_.get(), &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) { showFrame(frame); });
    }
    listen(player_.get(), &QMediaPlayer::errorOccurred, [this] { giveUp(); });
    listen(player_.get(), &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
        if (player_ && status == QMediaPlayer::LoadedMedia) loaded();
        if (player_ && status == QMediaPlayer::EndOfMedia) ended();
    });
    player_->setSourceDevice(&bytes_);
}

void Clip::loaded() {
    if (!(screen_ ? player_->hasVideo() : player_->hasAudio())) return giveUp();
    if (!screen_) becomeReady();
}

void Clip::ended() {
    if (opening_) return giveUp();
    if (listener_.ended) listener_.ended();
}

void Clip::showFrame(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    listener_.frame(frame);
    becomeReady();
}

void Clip::becomeReady() {
    if (!opening_) return;
    deadline_.stop();
    opening_.reset();
    listener_.ready();
}

void Clip::giveUp() {
    opening_.reset();
    player_.reset();
}

}  // namespace kovira::desktop
