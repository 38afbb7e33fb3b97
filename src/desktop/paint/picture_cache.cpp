#include "desktop/paint/picture_cache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "desktop/network/fetcher.h"
#include "desktop/paint/decoded_picture.h"

namespace kovira::desktop {
namespace {

constexpr int DECODER_THREADS = 2;
/// A small file can claim to be of any size, so this is checked before anything is decoded.
constexpr qint64 MOST_PIXELS = 25'000'000;

/// A null image if the bytes are no acceptable picture.
QImage decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format())) return {};

    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > MOST_PIXELS) return {};
    constexpr int SIDE = PictureCache::LONGEST_SIDE;
    if (std::max(size.width(), size.height()) > SIDE) {
        reader.setScaledSize(size.scaled(SIDE, SIDE, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }

    const QImage image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

}  // namespace

PictureCache::PictureCache(Fetcher& fetcher, Scheduler& scheduler, std::size_t capacityInBytes)
    : fetcher_(fetcher), scheduler_(scheduler), pictures_(capacityInBytes), decoders_(DECODER_THREADS) {}

std::shared_ptr<const Picture> PictureCache::cached(const std::string& url) {
    const auto* picture = pictures_.find(url);
    return picture ? *picture : nullptr;
}

void PictureCache::load(const std::string& url, Completion completion) {
    if (auto picture = cached(url)) {
        answer(std::move(completion), std::move(picture));
        return;
    }

    const auto [load, isFirst] = loads_.try_emplace(url, Load{scheduler_.beginWork()});
    load->second.completions.push_back(std::move(completion));
    if (!isFirst) return;

    waiting_.push_back(url);
    fetchWhatFits();
}

void PictureCache::fetchWhatFits() {
    while (!waiting_.empty() && bytesInFlight_ + MOST_PICTURE_BYTES <= BYTES_IN_FLIGHT) {
        bytesInFlight_ += MOST_PICTURE_BYTES;
        fetcher_.fetchAtMost(waiting_.front(), MOST_PICTURE_BYTES,
                             [this, alive = QPointer(&decoders_), url = waiting_.front()](const auto& bytes) {
                                 if (alive) fetched(url, bytes);
                             });
        waiting_.pop_front();
    }
}

void PictureCache::fetched(const std::string& url, const std::optional<QByteArray>& bytes) {
    bytesInFlight_ -= MOST_PICTURE_BYTES;
    if (bytes) {
        decodeInBackground(url, *bytes);
    } else {
        finish(url, {});
    }
    fetchWhatFits();
}

void PictureCache::decodeInBackground(const std::string& url, const QByteArray& bytes) {
    bytesInFlight_ += bytes.size();
    decoders_.run([bytes] { return decode(bytes); },
                  [this, url, size = bytes.size()](const QImage& image) {
                      bytesInFlight_ -= size;
                      finish(url, image);
                      fetchWhatFits();
                  });
}

void PictureCache::finish(const std::string& url, const QImage& image) {
    std::shared_ptr<const Picture> picture;
    if (!image.isNull()) {
        picture = std::make_shared<DecodedPicture>(image);
        pictures_.insert(url, picture, static_cast<std::size_t>(image.sizeInBytes()));
    }
    const auto load = loads_.extract(url);
    for (Completion& completion : load.mapped().completions) {
        answer(std::move(completion), picture);
    }
}

void PictureCache::answer(Completion completion, std::shared_ptr<const Picture> picture) {
    scheduler_.post([completion = std::move(completion), picture = std::move(picture)] { completion(picture); });
}

}  // namespace kovira::desktop
