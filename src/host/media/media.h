#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kovira {

class GlassNode;
class SvgaMovie;
class SvgaNode;
class VideoNode;

/// A sound on its way from loading to its end. Destroying it stops it, and nothing is reported afterwards.
class Sound {
public:
    /// Each is called as a task of the scheduler, and may destroy the sound. One that cannot be played calls none.
    struct Listener {
        std::function<void()> started;
        std::function<void(double fraction)> progressed;
        std::function<void()> finished;
    };

    virtual ~Sound() = default;
};

/// Makes the back end's side of players and of views that paint for themselves.
class Media {
public:
    using MovieCompletion = std::function<void(std::shared_ptr<const SvgaMovie>)>;

    virtual ~Media() = default;

    virtual std::shared_ptr<VideoNode> makeVideoNode() = 0;
    virtual std::shared_ptr<GlassNode> makeGlassNode() = 0;
    virtual std::shared_ptr<SvgaNode> makeSvgaNode() = 0;

    virtual std::shared_ptr<Sound> playSound(const std::string& url, Sound::Listener listener) = 0;
    /// Calls back later, once, as a task of the scheduler; with no movie if the load failed.
    virtual void loadMovie(const std::string& url, MovieCompletion completion) = 0;
};

}  // namespace kovira
