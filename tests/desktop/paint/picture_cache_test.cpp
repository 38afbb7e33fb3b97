#include "desktop/paint/picture_cache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/network/fetcher.h"

namespace kovira::desktop {
namespace {

QByteArray encoded(QSize size, const char* format = "png", QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(size, pixels);
    image.fill(0);
    QBuffer buffer;
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

class PictureCacheTest : public testing::Test, public Fetcher {
protected:
    static constexpr std::size_t SMALL_PICTURE_BYTES = 10UL * 10 * 4;

    void fetch(const std::string& url, Completion completion) override {
        ++fetches;
        const auto bytes = files.contains(url) ? std::optional(files.at(url)) : std::nullopt;
        scheduler.post([bytes, completion = std::move(completion)] { completion(bytes); });
    }

    void settle() {
        do {
            QCoreApplication::processEvents();
            scheduler.advance(0);
        } while (scheduler.hasWork());
    }

    /// Nothing if the load failed.
    std::optional<Size> load(const std::string& url) {
        std::optional<Size> size;
        int answers = 0;
        cache->load(url, [&](const auto& picture) {
            ++answers;
            if (picture) size = picture->size();
        });
        EXPECT_EQ(answers, 0);
        settle();
        EXPECT_EQ(answers, 1);
        return size;
    }

    std::map<std::string, QByteArray> files;
    int fetches = 0;
    Scheduler scheduler{0};
    std::unique_ptr<PictureCache> cache = std::make_unique<PictureCache>(*this, scheduler, 2 * SMALL_PICTURE_BYTES);
};

TEST_F(PictureCacheTest, DecodesWhatIsSoundAndRefusesTheRest) {
    files = {{"png", encoded({4, 3})},
             {"jpeg", encoded({4, 3}, "jpeg")},
             {"webp", encoded({40, 30}, "webp")},
             {"long", encoded({8192, 8})},
             {"huge", encoded({6000, 6000}, "png", QImage::Format_Mono)},
             {"cut", encoded({40, 30}).left(60)},
             {"bmp", encoded({4, 3}, "bmp")},
             {"text", "<html>"},
             {"empty", ""}};
    EXPECT_EQ(load("png"), (Size{4, 3}));
    EXPECT_EQ(load("jpeg"), (Size{4, 3}));
    EXPECT_EQ(load("webp"), (Size{40, 30}));
    EXPECT_EQ(load("long"), (Size{2048, 2}));
    for (const char* url : {"huge", "cut", "bmp", "text", "empty", "missing"}) {
        EXPECT_EQ(load(url), std::nullopt) << url;
    }
}

TEST_F(PictureCacheTest, JoinsLoadsAndDropsTheLongestUnused) {
    files["a"] = files["b"] = files["c"] = encoded({10, 10});
    bool hasArrived = false;
    cache->load("a", [&](const auto& picture) { hasArrived = picture != nullptr; });
    load("a");
    EXPECT_TRUE(hasArrived);
    load("b");
    load("a");
    EXPECT_EQ(fetches, 2);

    load("c");
    EXPECT_TRUE(cache->cached("a"));
    EXPECT_FALSE(cache->cached("b"));
    EXPECT_EQ(cache->sizeInBytes(), 2 * SMALL_PICTURE_BYTES);
}

TEST_F(PictureCacheTest, CanEndWithLoadsInFlight) {
    files["decoding"] = files["fetching"] = encoded({500, 500});
    const auto unexpected = [](const auto&) { ADD_FAILURE(); };
    cache->load("decoding", unexpected);
    scheduler.advance(0);
    cache->load("fetching", unexpected);
    cache.reset();
    EXPECT_FALSE(scheduler.hasWork());
    settle();
}

}  // namespace
}  // namespace kovira::desktop
