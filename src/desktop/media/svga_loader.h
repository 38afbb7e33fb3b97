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
/// Loads that are still decoding when it goes are never answered.
class SvgaLoader {
public:
    SvgaLoader(Fetcher& fetcher, Scheduler& scheduler);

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

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    std::map<std::string, Loading> loadings_;
    /// The most recently asked for first.
    std::list<Kept> kept_;
    Background decoders_;
};

}  // namespace kovira::desktop
