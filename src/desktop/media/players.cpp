#include "desktop/media/players.h"

#include "desktop/media/frosted_glass.h"
#include "desktop/media/sound_player.h"
#include "desktop/media/svga/decoder.h"
#include "desktop/media/svga_player.h"
#include "desktop/media/video_player.h"
#include "desktop/network/fetcher.h"

namespace kovira::desktop {

std::shared_ptr<VideoNode> Players::makeVideoNode() {
    return std::make_shared<VideoPlayer>(fetcher_, scheduler_);
}

std::shared_ptr<GlassNode> Players::makeGlassNode() {
    return std::make_shared<FrostedGlass>(pictures_);
}

std::shared_ptr<SvgaNode> Players::makeSvgaNode() {
    return std::make_shared<SvgaPlayer>();
}

std::shared_ptr<Sound> Players::playSound(const std::string& url, Sound::Listener listener) {
    const auto sound = std::make_shared<SoundPlayer>(scheduler_, std::move(listener));
    sound->play(fetcher_, url);
    return sound;
}

void Players::loadMovie(const std::string& url, MovieCompletion completion) {
    fetcher_.fetch(url, [completion = std::move(completion)](const std::optional<QByteArray>& bytes) {
        completion(bytes ? svga::decode(bytes->toStdString()) : nullptr);
    });
}

}  // namespace kovira::desktop
