#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/background.h"
#include "desktop/paint/lru_cache.h"
#include "host/shell/scheduler.h"
#include "host/view/picture.h"

namespace kovira::desktop {

class Fetcher;

/// Fetches pictures, decodes them off the UI thread, and keeps the latest used. Loads in flight end with it,
/// unanswered.
///
/// The fetches under way, each counted at the most it may bring, and the fetched bytes that wait for their decoder
/// together stay within a budget; the loads beyond it wait their turn, in order, before they are fetched.
class PictureCache final : public PictureSource {
public:
    static constexpr std::size_t DEFAULT_CAPACITY_BYTES = 40UL << 20;
    /// A picture with a longer side is scaled down to this.
    static constexpr int LONGEST_SIDE = 2048;
    static constexpr qint64 MOST_PICTURE_BYTES = 16 << 20;
    /// As many fetches as Qt makes at once to one server.
    static constexpr qint64 BYTES_IN_FLIGHT = 6 * MOST_PICTURE_BYTES;

    PictureCache(Fetcher& fetcher, Scheduler& scheduler, std::size_t capacityInBytes = DEFAULT_CAPACITY_BYTES);

    std::shared_ptr<const Picture> cached(const std::string& url) override;
    void load(const std::string& url, Completion completion) override;

    std::size_t sizeInBytes() const { return pictures_.cost(); }
    void clear() { pictures_.clear(); }

private:
    struct Load {
        Scheduler::Work work;
        std::vector<Completion> completions;
    };

    void fetchWhatFits();
    void fetched(const std::string& url, const std::optional<QByteArray>& bytes);
    void decodeInBackground(const std::string& url, const QByteArray& bytes);
    void finish(const std::string& url, const QImage& image);
    void answer(Completion completion, std::shared_ptr<const Picture> picture);

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    LruCache<std::string, std::shared_ptr<const Picture>> pictures_;
    std::map<std::string, Load> loads_;
    /// Not yet fetched.
    std::deque<std::string> waiting_;
    qint64 bytesInFlight_ = 0;
    Background decoders_;
};

}  // namespace kovira::desktop
