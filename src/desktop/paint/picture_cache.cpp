/*
 * Turns addresses into decoded pictures, with one shared load for all who ask for the same
 * address. A load goes from `waiting_` through `fetchWhatFits`, `fetched` and `decodeInBackground`
 * to `finish`, which stores the picture and answers the waiters. `hold` keeps the account of bytes
 * on the way, and whatever gives some back must call `fetchWhatFits` so that the queue moves on.
 * Only `decode` belongs on the decoders' threads; the rest shares its members without a lock and
 * must stay on one thread.
 */
#include "desktop/paint/picture_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <algorithm>
#include <set>
#include <utility>

#include "desktop/network/address_rules.h"
#include "desktop/network/fetcher.h"
#include "desktop/paint/decoded_picture.h"
#include "desktop/paint/jpeg_scans.h"
#include "desktop/paint/png_chunks.h"

namespace kovira::desktop {
namespace {

constexpr int DECODER_THREADS = 2;
/// A small file can claim to be of any size, so this is checked before anything is decoded.
constexpr qint64 MOST_PIXELS = 25'000'000;

/// A null image if the bytes are no acceptable picture.
QImage decode(QByteArray bytes) {
    // This comes before the buffer is made, since the buffer reads from `bytes` itself.
    bytes = withoutPngTexts(bytes);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The format is told from the content, so the ending of an address does not matter.
    const QByteArray format = reader.format();
    if (!QByteArrayList{"png", "jpeg", "webp"}.contains(format)) return {};
    if (format == "jpeg") {
        const auto scans = countJpegScans(bytes, PictureCache::MOST_JPEG_SCANS);
        // 24 scans pass and 25 do not, and a file whose scans cannot be counted is refused too.
        if (!scans || *scans > PictureCache::MOST_JPEG_SCANS) return {};
    }

    const QSize size = reader.size();
    // The product is taken in 64 bits, as 65536 by 65536 would overflow an `int`. A reader that
    // cannot tell the size gives an empty one, which ends here as well.
    if (size.isEmpty() || qint64{size.width()} * size.height() > MOST_PIXELS) return {};
    constexpr int SIDE = PictureCache::LONGEST_SIDE;
    if (std::max(size.width(), size.height()) > SIDE) {
        // 8000 by 3000 becomes 2048 by 768. A strip of 10000 by 2 would come out with no height,
        // hence the least of one pixel.
        reader.setScaledSize(size.scaled(SIDE, SIDE, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    const QImage image = reader.read();
    // Both formats take four bytes a pixel, so the largest picture costs 16 MiB of the cache. If
    // reading failed, the image is null and stays so.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace

PictureCache::PictureCache(Fetcher& fetcher, Scheduler& scheduler, std::size_t capacityInBytes)
    : fetcher_(fetcher), scheduler_(scheduler), pictures_(capacityInBytes), decoders_(DECODER_THREADS) {}

std::shared_ptr<const Picture> PictureCache::cached(const std::string& url) {
    const auto* picture = pictures_.find(url);
    return picture ? *picture : nullptr;
}

PictureLoad PictureCache::load(const std::string& url, Completion completion) {
    auto waiter = std::make_shared<Waiter>();
    waiter->completion = std::move(completion);
    // A picture at hand is answered through the scheduler as well, so the completion takes the
    // same path either way. This waiter joins no load and so needs no `onGone`.
    if (auto picture = cached(url)) {
        answer(waiter, std::move(picture));
        return PictureLoad(std::move(waiter));
    }

    // `loads_` gets an empty entry for a new address, and that is how the first asker is known.
    std::shared_ptr<Load>& load = loads_[url];
    const bool isFirst = !load;
    if (isFirst) {
        load = std::make_shared<Load>(Load{.url = url,
                                           .server = isWebAddress(url) ? serverOf(url) : std::string(),
                                           .askedAt = std::chrono::steady_clock::now(),
                                           .work = scheduler_.beginWork()});
    }
    load->waiters.push_back(waiter);
    // `decoders_` is the last member and so is destroyed first. The pointer to it is thus null
    // before the other members go, and a waiter that outlives the cache does not call into it.
    waiter->onGone = [this, alive = QPointer(&decoders_), weak = std::weak_ptr(load)] {
        if (alive) letGo(weak);
    };
    if (isFirst) {
        waiting_.push_back(load);
        fetchWhatFits();
    }
    return PictureLoad(std::move(waiter));
}

void PictureCache::letGo(const std::weak_ptr<Load>& gone) {
    const auto load = gone.lock();
    if (!load) return;
    // The waiter calls this from its destructor, when weak pointers to it have already expired, so
    // it is removed along with any others that are gone.
    std::erase_if(load->waiters, [](const auto& waiter) { return waiter.expired(); });
    if (!load->waiters.empty()) return;
    // This is read before `stopFetching` sets the share to zero. A load that was still waiting
    // frees no room, and one being decoded gives its bytes back when the decoder is done.
    const bool wasFetching = load->share > 0;
    stopFetching(*load);
    load->fetch.reset();
    end(*load);
    if (wasFetching) fetchWhatFits();
}

// `loads_` may hold the only owning pointer, so the caller must keep one of its own while this
// runs.
void PictureCache::end(const Load& load) {
    const auto found = loads_.find(load.url);
    if (found != loads_.end() && found->second.get() == &load) loads_.erase(found);
}

void PictureCache::fetchWhatFits() {
    // Servers whose next load has no room in their part. Theirs keep their turn, and those of others go by them.
    std::set<std::string> full;
    for (auto next = waiting_.begin(); next != waiting_.end();) {
        const auto load = next->lock();
        if (!load) {
            next = waiting_.erase(next);
            continue;
        }
        const qint64 share = load->needsMost ? MOST_PICTURE_BYTES : FETCH_SHARE;
        // Once one load of a server has to wait, its later ones wait too, even if they would fit,
        // so that they keep their order.
        if (full.contains(load->server) || !partHasRoom(*load, share)) {
            full.insert(load->server);
            ++next;
            continue;
        }
        // The budget is common to all, so here the whole queue stops. Otherwise small loads could
        // keep passing one that needs 16 MiB.
        if (bytesInFlight_ + share > BYTES_IN_FLIGHT) break;
        next = waiting_.erase(next);

        load->share = share;
        // Counted before the next round, which checks against what is left.
        hold(load->server, share);
        const auto weak = std::weak_ptr(load);
        // It calls back later, so the queue stays as it is meanwhile.
        load->fetch = fetcher_.fetchAtMost(
            load->url, MOST_PICTURE_BYTES,
            [this, alive = QPointer(&decoders_), weak](const auto& bytes) {
                if (alive) fetched(weak, bytes);
            },
            [this, alive = QPointer(&decoders_), weak](qint64 bytesSoFar) { return alive && grow(weak, bytesSoFar); },
            load->askedAt);
    }
}

bool PictureCache::partHasRoom(const Load& load, qint64 more) const {
    if (load.server.empty()) return true;
    const auto held = heldByServer_.find(load.server);
    return (held == heldByServer_.end() ? 0 : held->second) + more <= SERVER_PART;
}

// A negative number gives back. Whatever is held must be given back once, in the same amount and
// for the same server, or the budget shrinks for good.
void PictureCache::hold(const std::string& server, qint64 bytes) {
    bytesInFlight_ += bytes;
    if (server.empty()) return;
    const auto held = heldByServer_.try_emplace(server).first;
    held->second += bytes;
    if (held->second == 0) heldByServer_.erase(held);
}

bool PictureCache::grow(const std::weak_ptr<Load>& growing, qint64 bytesSoFar) {
    const auto load = growing.lock();
    if (!load || load->share == 0) return false;
    // Rounded up to whole shares: 100,000 bytes need two, which is 131,072.
    const qint64 needed = std::min((bytesSoFar + FETCH_SHARE - 1) / FETCH_SHARE * FETCH_SHARE, MOST_PICTURE_BYTES);
    if (needed <= load->share) return true;
    const qint64 more = needed - load->share;
    if (bytesInFlight_ + more > BYTES_IN_FLIGHT || !partHasRoom(*load, more)) {
        // This lets `fetched` tell a fetch that was stopped for want of room from one that failed.
        load->isRefused = true;
        return false;
    }
    hold(load->server, more);
    load->share = needed;
    return true;
}

void PictureCache::stopFetching(Load& load) {
    // The share is zero afterwards, so a second call gives nothing back.
    hold(load.server, -std::exchange(load.share, 0));
}

void PictureCache::fetched(const std::weak_ptr<Load>& fetchedLoad, const std::optional<QByteArray>& bytes) {
    const auto load = fetchedLoad.lock();
    // A load that is over left the budget as it ended, even if its fetcher answers after all.
    if (!load) return;
    stopFetching(*load);
    const bool wasRefused = std::exchange(load->isRefused, false);
    if (bytes) {
        decodeInBackground(load, *bytes);
    } else if (wasRefused) {
        // First in line, so that what the others free goes to it.
        load->needsMost = true;
        waiting_.push_front(load);
    } else {
        // A failed fetch is answered with no picture, and is not tried again by itself.
        finish(*load, {});
    }
    fetchWhatFits();
}

void PictureCache::decodeInBackground(const std::shared_ptr<Load>& load, const QByteArray& bytes) {
    // From here on the real size counts, not the rounded share: 100,000 bytes instead of 131,072.
    hold(load->server, bytes.size());
    // The decoders see only whether the load is over, which they may read from their threads.
    const std::weak_ptr<Load> weak = load;
    // Server and size are copied because the load may be over by the time the decoder is done, and
    // its bytes must be given back even then.
    decoders_.run([bytes, weak] { return weak.expired() ? QImage() : decode(bytes); },
                  [this, weak, server = load->server, size = bytes.size()](const QImage& image) {
                      hold(server, -size);
                      if (const auto decoded = weak.lock()) finish(*decoded, image);
                      fetchWhatFits();
                  });
}

void PictureCache::finish(const Load& load, const QImage& image) {
    std::shared_ptr<const Picture> picture;
    // A failure is not stored, so the next load of the address fetches it anew.
    if (!image.isNull()) {
        picture = std::make_shared<DecodedPicture>(image);
        pictures_.insert(load.url, picture, static_cast<std::size_t>(image.sizeInBytes()));
    }
    // The waiters get the picture directly, so they have it even if it is too large for the cache
    // to keep.
    for (const auto& waiter : load.waiters) {
        answer(waiter, picture);
    }
    end(load);
}

void PictureCache::answer(const std::weak_ptr<Waiter>& waiter, std::shared_ptr<const Picture> picture) {
    scheduler_.post([waiter, picture = std::move(picture)] {
        // A waiter that goes before this runs is not called. The lock keeps it alive during the
        // call, even if the completion drops its own claim.
        if (const auto waiting = waiter.lock()) waiting->completion(picture);
    });
}

}  // namespace kovira::desktop
