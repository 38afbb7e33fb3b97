/*
 * Answers a request for a movie from the nearest place that has it: the recent ones, then the
 * large ones that someone still holds, then a load already under way, and last a new fetch. A
 * fetched file is decoded in the background, stored, and handed to those who queued for its
 * address. The decoding job touches none of the maps, so they need no lock.
 */
#include "desktop/media/svga_loader.h"

#include <QPointer>
#include <numeric>

#include "desktop/media/svga/decoder.h"
#include "desktop/network/fetcher.h"

namespace kovira::desktop {
namespace {

/// A crafted file can take long to decode, and one at a time leaves the other cores to the pictures.
constexpr int DECODER_THREADS = 1;
// Refused files count here too; their footprint is 0, so the limit on bytes would never drop them.
constexpr std::size_t MOST_KEPT = 8;

std::size_t footprintOf(const SvgaMovie* movie) {
    // The cast is unchecked, so a movie that reaches `keep` must be an `svga::Movie`.
    return movie ? static_cast<const svga::Movie*>(movie)->footprint : 0;
}

}  // namespace

SvgaLoader::SvgaLoader(Fetcher& fetcher, Scheduler& scheduler, std::size_t mostKeptBytes)
    : fetcher_(fetcher), scheduler_(scheduler), mostKeptBytes_(mostKeptBytes), decoders_(DECODER_THREADS) {}

void SvgaLoader::load(const std::string& url, Media::MovieCompletion completion) {
    if (const auto found = std::ranges::find(kept_, url, &Kept::first); found != kept_.end()) {
        kept_.splice(kept_.begin(), kept_, found);
        return reply(std::move(completion), found->second);
    }
    if (const auto held = held_.find(url); held != held_.end()) {
        if (auto movie = held->second.lock()) return reply(std::move(completion), std::move(movie));
        held_.erase(held);
    }
    auto [loading, isFirst] = loadings_.try_emplace(url);
    loading->second.completions.push_back(std::move(completion));
    if (!isFirst) return;

    loading->second.work = scheduler_.beginWork();
    fetcher_.fetch(url, [this, alive = QPointer(&decoders_), url](const std::optional<QByteArray>& bytes) {
        // `decoders_` goes with the loader, so this has to be checked before `this` is touched.
        if (!alive) return;
        if (bytes) {
            decodeInBackground(url, *bytes);
        } else {
            answer(url, nullptr);
        }
    });
}

void SvgaLoader::decodeInBackground(const std::string& url, const QByteArray& bytes) {
    decoders_.run(
        [bytes]() -> std::shared_ptr<const SvgaMovie> {
            return svga::decode({bytes.constData(), static_cast<std::size_t>(bytes.size())});
        },
        [this, url](const std::shared_ptr<const SvgaMovie>& movie) {
            // The same bytes would be refused again; a failed fetch may succeed.
            keep(url, movie);
            answer(url, movie);
        });
}

void SvgaLoader::answer(const std::string& url, const std::shared_ptr<const SvgaMovie>& movie) {
    auto finished = loadings_.extract(url);
    for (auto& completion : finished.mapped().completions) {
        reply(std::move(completion), movie);
    }
}

void SvgaLoader::reply(Media::MovieCompletion completion, std::shared_ptr<const SvgaMovie> movie) {
    scheduler_.post([completion = std::move(completion), movie = std::move(movie)] { completion(movie); });
}

void SvgaLoader::keep(const std::string& url, const std::shared_ptr<const SvgaMovie>& movie) {
    if (footprintOf(movie.get()) > mostKeptBytes_) {
        // An entry is otherwise removed only when its own address is asked for again.
        std::erase_if(held_, [](const auto& held) { return held.second.expired(); });
        held_[url] = movie;
        return;
    }
    // At the front it is the last to be dropped, and as it fits the limit by itself, the loop
    // stops before reaching it. With a limit of 64 MiB, a new 10 after 30 and 30 makes 70, and the
    // oldest 30 goes.
    kept_.emplace_front(url, movie);
    const auto bytes = [this] {
        return std::transform_reduce(kept_.begin(), kept_.end(), std::size_t{0}, std::plus(),
                                     [](const Kept& kept) { return footprintOf(kept.second.get()); });
    };
    while (kept_.size() > MOST_KEPT || bytes() > mostKeptBytes_) {
        kept_.pop_back();
    }
}

}  // namespace kovira::desktop
