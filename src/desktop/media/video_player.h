#pragma once

#include <QImage>
#include <QVideoFrame>
#include <memory>
#include <optional>

#include "desktop/media/clip.h"
#include "desktop/paint/self_painting.h"
#include "host/media/video_node.h"

namespace kovira::desktop {

class Background;
class Fetcher;

class VideoPlayer final : public VideoNode, public SelfPainting {
public:
    /// Clips are checked and frames made pictures of on `clipWork`.
    VideoPlayer(Fetcher& fetcher, Scheduler& scheduler, Background& clipWork)
        : fetcher_(fetcher), scheduler_(scheduler), clipWork_(clipWork) {}

    void paint(QPainter& painter, Size size) override;

private:
    /// One source, from the request for its bytes onwards. What comes later holds it weakly.
    struct Load {
        std::optional<QByteArray> bytes;
        std::optional<Clip> clip;
        int timesPlayed = 0;
        /// The latest frame, while it waits for the picture of the one before.
        QVideoFrame newFrame;
        bool isMakingPicture = false;
        /// While the first picture is being made, which a screenshot taken once the clip has started shows.
        Scheduler::Work firstPicture;
        QImage picture;
    };

    void update() override;
    void unload() override;
    void pause();
    void fetch();
    Clip::Listener listener();
    void makePicture();
    void ended();

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    Background& clipWork_;
    std::shared_ptr<Load> load_;
};

}  // namespace kovira::desktop
