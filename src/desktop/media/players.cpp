/*
 * Creates the media objects and hands each the services it needs. Videos and sounds share one set
 * of background threads, and movies go through one loader.
 */
#include "desktop/media/players.h"

#include "desktop/media/frosted_glass.h"
#include "desktop/media/sound_player.h"
#include "desktop/media/svga_player.h"
#include "desktop/media/video_player.h"

namespace kovira::desktop {
namespace {

/// Opening clips once before their players do, and making pictures of video frames.
constexpr int CLIP_THREADS = 2;

}  // namespace

Players::Players(Fetcher& fetcher, Scheduler& scheduler, PictureSource& pictures)
    : fetcher_(fetcher),
      scheduler_(scheduler),
      pictures_(pictures),
      clipWork_(CLIP_THREADS),
      movies_(fetcher, scheduler) {}

std::shared_ptr<VideoNode> Players::makeVideoNode() {
    return std::make_shared<VideoPlayer>(fetcher_, scheduler_, clipWork_);
}

std::shared_ptr<GlassNode> Players::makeGlassNode() {
    return std::make_shared<FrostedGlass>(pictures_);
}

std::shared_ptr<SvgaNode> Players::makeSvgaNode() {
    return std::make_shared<SvgaPlayer>();
}

std::shared_ptr<Sound> Players::playSound(const std::string& url, Sound::Listener listener) {
    // `play` takes a weak pointer to the sound, so a shared pointer must own it first; called from
    // the constructor, `play` would get an empty one and drop the fetched bytes.
    const auto sound = std::make_shared<SoundPlayer>(scheduler_, clipWork_, std::move(listener));
    sound->play(fetcher_, url);
    return sound;
}

void Players::loadMovie(const std::string& url, MovieCompletion completion) {
    movies_.load(url, std::move(completion));
}

}  // namespace kovira::desktop
