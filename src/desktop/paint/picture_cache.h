#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/background.h"
#include "desktop/network/fetcher.h"
#include "desktop/paint/lru_cache.h"
#include "host/shell/scheduler.h"
#include "host/view/picture.h"

namespace kovira::desktop {

/// Fetches pictures, decodes them off the UI thread, and keeps the latest used. Loads in flight end with it,
/// unanswered.
///
/// The fetches under way and the fetched bytes that wait for their decoder together stay within a budget; the loads
/// beyond it wait their turn, in order, before they are fetched. A fetch under way is counted at what it has brought so
/// far, in whole shares: one share before its first byte, and at most the largest picture. A share is small beside the
/// budget, so fetches that bring little, from however many servers, hold little of it, and the pictures of other
/// servers go on beside theirs: it takes as many such fetches held at once as the budget has shares, some 1500, to
/// fill it, against six under way for each server. A server of the web holds at most a part of the budget, under way
/// and waiting, so that one that sends much and then stalls holds only its own pictures, and those of other servers
/// start at once: its loads beyond its part wait, in order, while others go by them. A fetch that would grow past what
/// is left, of the budget or of its server's part, is let go, and fetched again first in line, counted at the largest
/// picture from the start, so that it is never refused twice; its deadline still runs from when it was first asked
/// for. The bytes under way and waiting thus pass the budget by no more than one read of each fetch under way.
///
/// A load that no view holds any more is over: it leaves its turn, its fetch is aborted and leaves the budget at once,
/// and its bytes are not decoded. Views of one address share its load, so one that goes aborts nothing while another
/// still holds it.
class PictureCache final : public PictureSource {
public:
    static constexpr std::size_t DEFAULT_CAPACITY_BYTES = 40UL << 20;
    /// A picture with a longer side is scaled down to this.
    static constexpr int LONGEST_SIDE = 2048;
    static constexpr qint64 MOST_PICTURE_BYTES = 16 << 20;
    /// Every scan of a progressive JPEG is decoded over the whole picture, however few bytes it takes: at the most
    /// pixels up to 25 ms for a refinement scan, and 40 ms for one that is arithmetic-coded. A standard progression
    /// has 10 scans in colour, and 18 for four channels, so this is still generous, and keeps any picture within the
    /// limits to about a second of a decoder.
    static constexpr int MOST_JPEG_SCANS = 24;
    /// As much as six of the largest pictures.
    static constexpr qint64 BYTES_IN_FLIGHT = 6 * MOST_PICTURE_BYTES;
    /// What a fetch holds of the budget before it has brought as much, and the step by which it grows. Counting a fetch
    /// that has brought nothing at as much as a picture lets a few servers that send a byte now and then, six fetches
    /// each, fill the budget, and hold every other picture up to their deadline.
    static constexpr qint64 FETCH_SHARE = 64 << 10;
    /// What one server of the web may hold of the budget: two of the largest pictures, so that it takes three servers
    /// that fill their connections and stall to hold it all. The app's own pictures and files count in the budget only.
    static constexpr qint64 SERVER_PART = BYTES_IN_FLIGHT / 3;
    static_assert(SERVER_PART >= MOST_PICTURE_BYTES, "a picture refused for room must fit its server's part");

    PictureCache(Fetcher& fetcher, Scheduler& scheduler, std::size_t capacityInBytes = DEFAULT_CAPACITY_BYTES);

    std::shared_ptr<const Picture> cached(const std::string& url) override;
    PictureLoad load(const std::string& url, Completion completion) override;

    std::size_t sizeInBytes() const { return pictures_.cost(); }
    void clear() { pictures_.clear(); }

private:
    /// A view's claim: it tells the cache when it goes.
    struct Waiter {
        Completion completion;
        std::function<void()> onGone;

        ~Waiter() {
            if (onGone) onGone();
        }
    };

    /// Held by `loads_` alone, so that a load that leaves it is over, and its fetch with it.
    struct Load {
        std::string url;
        /// What its server's part is counted by, or empty if it has none.
        std::string server;
        /// What its fetch's deadline runs from, however often it is fetched.
        std::chrono::steady_clock::time_point askedAt;
        Scheduler::Work work;
        std::vector<std::weak_ptr<Waiter>> waiters;
        /// What it holds of the budget while it is fetched, else nothing.
        qint64 share = 0;
        /// Its fetch was refused more of the budget, and ends, to be fetched again.
        bool isRefused = false;
        /// Since then, it is fetched with room for the most it may bring.
        bool needsMost = false;
        PendingFetch fetch;
    };

    void letGo(const std::weak_ptr<Load>& gone);
    void end(const Load& load);
    void fetchWhatFits();
    /// Whether its server's part has room for so much more of it.
    bool partHasRoom(const Load& load, qint64 more) const;
    /// Counts so much more of the budget, or less, as the server's.
    void hold(const std::string& server, qint64 bytes);
    /// Whether the fetch may go on, for the budget and its server's part have room for what it has brought.
    bool grow(const std::weak_ptr<Load>& growing, qint64 bytesSoFar);
    void stopFetching(Load& load);
    void fetched(const std::weak_ptr<Load>& fetchedLoad, const std::optional<QByteArray>& bytes);
    void decodeInBackground(const std::shared_ptr<Load>& load, const QByteArray& bytes);
    void finish(const Load& load, const QImage& image);
    void answer(const std::weak_ptr<Waiter>& waiter, std::shared_ptr<const Picture> picture);

    Fetcher& fetcher_;
    Scheduler& scheduler_;
    LruCache<std::string, std::shared_ptr<const Picture>> pictures_;
    std::map<std::string, std::shared_ptr<Load>> loads_;
    /// Not yet fetched.
    std::deque<std::weak_ptr<Load>> waiting_;
    qint64 bytesInFlight_ = 0;
    /// What the servers that hold any of the budget hold of it.
    std::map<std::string, qint64> heldByServer_;
    Background decoders_;
};

}  // namespace kovira::desktop
