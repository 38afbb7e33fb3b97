#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "desktop/background.h"
#include "host/media/media.h"
#include "host/shell/scheduler.h"

namespace kovira::desktop {

class Fetcher;

/// Fetches animations and decodes them off the UI thread. A movie does not change once decoded, so the last few are
/// kept by address, and so are files that were refused; those who ask for one that is still loading wait for that
/// load. So the cells of a page share one.
///
/// A movie too large to keep is shared by address for as long as anyone holds it.
///
/// Loads that are still decoding when it goes are never answered.
class SvgaLoader {
public:
    static constexpr std::size_t MOST_KEPT_BYTES = 64 << 20;

    SvgaLoader(Fetcher& fetcher, Scheduler& scheduler, std::size_t mostKeptBytes = MOST_KEPT_BYTES);

    void load(const std::string& url, Media::MovieCompletion completion);

private:
    /// Kept on the UI thread: the decoder sees only the bytes.
    struct Loading {
        std::vector<Media::MovieCompletion> completions;
        Scheduler::Work work;
    };
    using Kept = std::pair<std::string, std::shared_ptr<const SvgaMovie>>;

    void decodeInBackground(const std::string& url, const QByteArray& bytes);
    void answer(const std::string& url, const std::shared_ptr<const SvgaMovie>& movie);
    void keep(const std::string& url, const std::shared_ptr<const SvgaMovie>& movie);
    /// Hands the movie over on the scheduler, never from within `load`.
    void reply(Media::MovieCompletion completion, std::shared_ptr<const SvgaMovie> movie);

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    std::map<std::string, Loading> loadings_;
    std::size_t mostKeptBytes_;
    /// The most recently asked for first.
    std::list<Kept> kept_;
    /// Those too large to keep, while they are held.
    std::map<std::string, std::weak_ptr<const SvgaMovie>> held_;
    Background decoders_;
};

}  // namespace kovira::desktop
