#pragma once

#include "desktop/background.h"
#include "desktop/media/svga_loader.h"
#include "host/media/media.h"
#include "host/shell/scheduler.h"

namespace kovira {
class PictureSource;
}  // namespace kovira

namespace kovira::desktop {

class Fetcher;

/// Video, sound, blur and animations on Qt. All that it is given must outlive what it makes.
///
/// Clips are checked, and video frames made pictures of, off the UI thread.
class Players final : public Media {
public:
    Players(Fetcher& fetcher, Scheduler& scheduler, PictureSource& pictures);

    std::shared_ptr<VideoNode> makeVideoNode() override;
    std::shared_ptr<GlassNode> makeGlassNode() override;
    std::shared_ptr<SvgaNode> makeSvgaNode() override;
    std::shared_ptr<Sound> playSound(const std::string& url, Sound::Listener listener) override;
    void loadMovie(const std::string& url, MovieCompletion completion) override;

private:
    Fetcher& fetcher_;
    Scheduler& scheduler_;
    PictureSource& pictures_;
    Background clipWork_;
    SvgaLoader movies_;
};

}  // namespace kovira::desktop
