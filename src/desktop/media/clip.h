#pragma once

#include <QBuffer>
#include <QTimer>
#include <functional>
#include <memory>

#include "host/shell/scheduler.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace kovira::desktop {

class Background;

/// The bytes of a video or a sound in Qt's player, which runs on real time.
///
/// The bytes are opened once on `checks` first, and reach the player only if they open cheaply as a clip. The scheduler
/// has work until the clip is ready or has failed. A clip that fails says nothing.
class Clip {
public:
    /// Called from Qt's event loop; they must not destroy the clip.
    struct Listener {
        /// The duration is known and, of a video, the first frame has been shown.
        std::function<void()> ready;
        /// Set for a video only.
        std::function<void(const QVideoFrame&)> frame;
        std::function<void()> ended;
    };

    /// `checks` must outlive the clip.
    Clip(const QByteArray& bytes, Scheduler& scheduler, Background& checks, Listener listener);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    /// Neither ready nor failed yet.
    bool isOpening() const { return opening_ != nullptr; }
    /// In seconds.
    double duration() const;
    /// Off screen, or without an audio device, a clip is never heard. Both hold from before the player is made.
    void setMuted(bool muted);
    /// Plays on, or from the beginning once the clip has ended.
    void play();
    void pause();

private:
    void open();
    void loaded();
    void ended();
    void showFrame(const QVideoFrame& frame);
    void becomeReady();
    void giveUp();

    Listener listener_;
    Scheduler::Work opening_;
    QTimer deadline_;
    QBuffer bytes_;
    bool isMuted_ = false;
    bool isPlaying_ = false;
    std::unique_ptr<QAudioOutput> speaker_;
    std::unique_ptr<QVideoSink> screen_;
    /// None once the clip has failed. Last, since it uses the others.
    std::unique_ptr<QMediaPlayer> player_;
    /// What the check's answer holds weakly.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace kovira::desktop
