#pragma once

#include <map>

#include "desktop/background.h"
#include "host/media/media.h"
#include "host/shell/scheduler.h"

namespace kovira {
class PictureSource;
}  // namespace kovira

namespace kovira::desktop {

class Fetcher;

/// Video, sound, blur and animations on Qt. All that it is given must outlive what it makes.
///
/// Clips are checked, video frames made pictures of, and animations decoded off the UI thread. Those still decoding
/// when the players go are never answered.
class Players final : public Media {
public:
    Players(Fetcher& fetcher, Scheduler& scheduler, PictureSource& pictures);

    std::shared_ptr<VideoNode> makeVideoNode() override;
    std::shared_ptr<GlassNode> makeGlassNode() override;
    std::shared_ptr<SvgaNode> makeSvgaNode() override;
    std::shared_ptr<Sound> playSound(const std::string& url, Sound::Listener listener) override;
    void loadMovie(const std::string& url, MovieCompletion completion) override;

private:
    /// Kept on the UI thread: the decoders see only the bytes.
    struct Decoding {
        MovieCompletion completion;
        Scheduler::Work work;
    };

    void decodeInBackground(const QByteArray& bytes, MovieCompletion completion);
    void answer(int decoding, std::shared_ptr<const SvgaMovie> movie);

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    PictureSource& pictures_;
    std::map<int, Decoding> decodings_;
    int lastDecoding_ = 0;
    Background clipWork_;
    Background decoders_;
};

}  // namespace kovira::desktop
