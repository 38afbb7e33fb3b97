#include "desktop/media/players.h"

#include <QPointer>

#include "desktop/media/frosted_glass.h"
#include "desktop/media/sound_player.h"
#include "desktop/media/svga/decoder.h"
#include "desktop/media/svga_player.h"
#include "desktop/media/video_player.h"
#include "desktop/network/fetcher.h"

namespace kovira::desktop {
namespace {

/// A crafted file can take long to decode, and one at a time leaves the other cores to the pictures.
constexpr int DECODER_THREADS = 1;
/// Opening clips once before their players do, and making pictures of video frames.
constexpr int CLIP_THREADS = 2;

}  // namespace

Players::Players(Fetcher& fetcher, Scheduler& scheduler, PictureSource& pictures)
    : fetcher_(fetcher),
      scheduler_(scheduler),
      pictures_(pictures),
      clipWork_(CLIP_THREADS),
      decoders_(DECODER_THREADS) {}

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
    const auto sound = std::make_shared<SoundPlayer>(scheduler_, clipWork_, std::move(listener));
    sound->play(fetcher_, url);
    return sound;
}

void Players::loadMovie(const std::string& url, MovieCompletion completion) {
    fetcher_.fetch(url, [this, alive = QPointer(&decoders_),
                         completion = std::move(completion)](const std::optional<QByteArray>& bytes) mutable {
        if (!alive) return;
        if (bytes) {
            decodeInBackground(*bytes, std::move(completion));
        } else {
            completion(nullptr);
        }
    });
}

void Players::decodeInBackground(const QByteArray& bytes, MovieCompletion completion) {
    const int decoding = ++lastDecoding_;
    decodings_.emplace(decoding, Decoding{std::move(completion), scheduler_.beginWork()});
    decoders_.run(
        [bytes] {
            return svga::decode({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        },
        [this, decoding](const std::shared_ptr<const SvgaMovie>& movie) { answer(decoding, movie); });
}

void Players::answer(int decoding, std::shared_ptr<const SvgaMovie> movie) {
    auto finished = decodings_.extract(decoding);
    scheduler_.post(
        [completion = std::move(finished.mapped().completion), movie = std::move(movie)] { completion(movie); });
}

}  // namespace kovira::desktop
