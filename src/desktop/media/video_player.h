#pragma once

#include <QImage>
#include <QVideoFrame>
#include <memory>
#include <optional>

#include "desktop/media/clip.h"
#include "desktop/paint/self_painting.h"
#include "host/media/video_node.h"

namespace kovira::desktop {

class Fetcher;

class VideoPlayer final : public VideoNode, public SelfPainting {
public:
    VideoPlayer(Fetcher& fetcher, Scheduler& scheduler) : fetcher_(fetcher), scheduler_(scheduler) {}

    void paint(QPainter& painter, Size size) override;

private:
    /// One source, from the request for its bytes onwards. What comes later holds it weakly.
    struct Load {
        std::optional<QByteArray> bytes;
        std::optional<Clip> clip;
        int timesPlayed = 0;
        /// Becomes `picture` only if it is painted.
        QVideoFrame newFrame;
        QImage picture;
    };

    void update() override;
    void unload() override;
    void pause();
    void fetch();
    Clip::Listener listener();
    void ended();

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    std::shared_ptr<Load> load_;
};

}  // namespace kovira::desktop
