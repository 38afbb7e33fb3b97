#include "desktop/paint/picture_cache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/network/fetcher.h"
#include "desktop/paint/crafted_jpegs.h"
#include "desktop/paint/crafted_pngs.h"
#include "desktop/paint/picture_decoder.h"
#include "support/cpu_clock.h"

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

    void fetch(const std::string& url, Completion /*completion*/) override {
        ADD_FAILURE() << url << " without a limit";
    }

    PendingFetch fetchAtMost(const std::string& url, qint64 mostBytes, Completion completion, Progress progress,
                             std::chrono::steady_clock::time_point askedAt) override {
        ++fetches;
        // Empty once answered or aborted.
        auto answer = std::make_shared<Completion>(std::move(completion));
        if (isHolding) {
            fetching.push_back({url, answer, std::move(progress), askedAt});
        } else {
            const bool isThere = files.contains(url) && files.at(url).size() <= mostBytes;
            answerLater(answer, isThere ? std::optional(files.at(url)) : std::nullopt);
        }
        return PendingFetch([this, url, answer] {
            std::erase_if(fetching, [&answer](const Held& held) { return held.answer == answer; });
            if (std::exchange(*answer, {})) aborted.push_back(url);
        });
    }

    /// Answers the fetch held longest, with that file.
    void release(const QByteArray& bytes) {
        ASSERT_FALSE(fetching.empty());
        answerLater(fetching.front().answer, bytes);
        fetching.erase(fetching.begin());
    }

    /// Tells the fetch of that address that it has brought so many bytes, and fails it as told. Whether it goes on.
    bool bring(const std::string& url, qint64 bytes) {
        const auto held = std::ranges::find(fetching, url, &Held::url);
        EXPECT_NE(held, fetching.end()) << url;
        if (held == fetching.end() || held->progress(bytes)) return true;
        answerLater(held->answer, std::nullopt);
        fetching.erase(held);
        return false;
    }

    /// Lets the decoders and the scheduler run until the condition holds.
    void runUntil(const std::function<bool()>& condition) {
        for (int round = 0; round < 10'000 && !condition(); ++round) {
            QCoreApplication::processEvents();
            scheduler.advance(0);
            QThread::usleep(100);
        }
        EXPECT_TRUE(condition());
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
        const PictureLoad held = cache->load(url, [&](const auto& picture) {
            ++answers;
            if (picture) size = picture->size();
        });
        EXPECT_EQ(answers, 0);
        settle();
        EXPECT_EQ(answers, 1);
        return size;
    }

    struct Held {
        std::string url;
        std::shared_ptr<Completion> answer;
        Progress progress;
        std::chrono::steady_clock::time_point askedAt;
    };

    std::map<std::string, QByteArray> files;
    int fetches = 0;
    bool isHolding = false;
    std::vector<Held> fetching;
    std::vector<std::string> aborted;
    Scheduler scheduler{0};
    std::unique_ptr<PictureCache> cache = std::make_unique<PictureCache>(*this, scheduler, 2 * SMALL_PICTURE_BYTES);

private:
    void answerLater(const std::shared_ptr<Completion>& answer, std::optional<QByteArray> bytes) {
        scheduler.post([answer, bytes = std::move(bytes)] {
            if (*answer) std::exchange(*answer, {})(bytes);
        });
    }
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

TEST_F(PictureCacheTest, RefusesAJpegOfMoreScansThanARealOneHas) {
    files = {{"progressive", crafted::noiseJpeg({64, 48}, QImage::Format_RGB32, true)},
             {"most", crafted::scanBomb(2000, MOST_JPEG_SCANS)},
             {"more", crafted::scanBomb(2000, MOST_JPEG_SCANS + 1)},
             {"few dozen", crafted::scanBomb(2000, 40)},
             {"bomb", crafted::scanBomb(2000, 300)}};
    EXPECT_EQ(load("progressive"), (Size{64, 48}));
    EXPECT_EQ(load("most"), (Size{2000, 2000}));
    EXPECT_EQ(load("more"), std::nullopt);
    // Refining or arithmetic-coded scans cost several times these: forty of them hold a decoder well over a second.
    EXPECT_EQ(load("few dozen"), std::nullopt);
    EXPECT_EQ(load("bomb"), std::nullopt);
}

TEST_F(PictureCacheTest, DecodesAPngWithoutInflatingItsTexts) {
    // 400 KB of texts that would inflate to 400 MB, and take seconds and gigabytes as they are copied over again.
    files = {{"texts", crafted::pngWith(crafted::compressedTexts(100, 4))}};
    const auto start = CpuClock::now();
    EXPECT_EQ(load("texts"), (Size{3, 2}));
    EXPECT_LT(CpuClock::now() - start, std::chrono::milliseconds(1500));
}

TEST_F(PictureCacheTest, JoinsLoadsAndDropsTheLongestUnused) {
    files["a"] = files["b"] = files["c"] = encoded({10, 10});
    bool hasArrived = false;
    const PictureLoad joined = cache->load("a", [&](const auto& picture) { hasArrived = picture != nullptr; });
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

TEST_F(PictureCacheTest, FetchesWithinABudgetInOrder) {
    constexpr auto AT_ONCE = PictureCache::BYTES_IN_FLIGHT / PictureCache::FETCH_SHARE;
    constexpr int LOADS = AT_ONCE + 3;
    isHolding = true;
    int answers = 0;
    std::vector<PictureLoad> held;
    for (int load = 0; load < LOADS; ++load) {
        held.push_back(cache->load(std::to_string(load), [&](const auto& picture) { answers += picture != nullptr; }));
    }
    EXPECT_EQ(fetches, AT_ONCE);
    EXPECT_EQ(fetching.front().url, "0");

    release(encoded({10, 10}));
    runUntil([&] { return answers == 1; });
    EXPECT_EQ(fetches, AT_ONCE + 1);
    EXPECT_EQ(fetching.back().url, std::to_string(AT_ONCE));
    while (!fetching.empty()) {
        release(encoded({10, 10}));
        scheduler.advance(0);
    }
    runUntil([&] { return answers == LOADS; });
    EXPECT_EQ(fetches, LOADS);
}

TEST_F(PictureCacheTest, CountsAFetchUnderWayByWhatItHasBrought) {
    constexpr qint64 MOST = PictureCache::MOST_PICTURE_BYTES;
    constexpr qint64 SHARE = PictureCache::FETCH_SHARE;
    isHolding = true;
    std::vector<std::string> answered;
    std::vector<PictureLoad> held;
    const auto loadAll = [&](const std::vector<std::string>& urls) {
        for (const auto& url : urls) {
            held.push_back(cache->load(
                url, [&answered, url](const auto& picture) { answered.push_back(url + (picture ? "" : " failed")); }));
        }
    };
    // More than would fit at the most each, for they have brought nothing yet.
    loadAll({"0", "1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(fetches, 8);

    for (const char* url : {"0", "1", "2", "3", "4"}) {
        EXPECT_TRUE(bring(url, MOST));
    }
    EXPECT_TRUE(bring("5", MOST - 2 * SHARE));
    EXPECT_TRUE(bring("5", MOST - 2 * SHARE));
    // 5 of the most, one of two shares short of it, and two of a share: the budget is full.
    loadAll({"next"});
    EXPECT_EQ(fetches, 8);

    // A fetch that would outgrow the budget ends, and is fetched again in its turn, before the one that waited.
    EXPECT_FALSE(bring("6", SHARE + 1));
    scheduler.advance(0);
    EXPECT_THAT(answered, testing::IsEmpty());
    EXPECT_EQ(fetches, 8);

    release(encoded({10, 10}));
    runUntil([&] { return answered.size() == 1; });
    ASSERT_EQ(fetches, 10);
    EXPECT_EQ(fetching.end()[-2].url, "6");
    EXPECT_EQ(fetching.back().url, "next");
    // Counted at the most from the start, it is never refused again.
    EXPECT_TRUE(bring("6", MOST));

    // Answers each fetch as it comes.
    runUntil([&] {
        if (!fetching.empty()) release(encoded({10, 10}));
        return answered.size() == held.size();
    });
    EXPECT_THAT(answered, testing::UnorderedElementsAre("0", "1", "2", "3", "4", "5", "6", "7", "next"));
}

TEST_F(PictureCacheTest, GivesEachServerOfTheWebAPartOfTheBudget) {
    constexpr qint64 MOST = PictureCache::MOST_PICTURE_BYTES;
    constexpr qint64 SHARE = PictureCache::FETCH_SHARE;
    static_assert(PictureCache::SERVER_PART == 2 * MOST);
    isHolding = true;
    std::vector<PictureLoad> held;
    const auto loadAll = [&](const std::vector<std::string>& urls) {
        for (const auto& url : urls) {
            held.push_back(cache->load(url, [](const auto&) {}));
        }
    };
    const auto fetched = [this] {
        std::vector<std::string> urls;
        for (const auto& fetch : fetching) {
            urls.push_back(fetch.url);
        }
        return urls;
    };
    loadAll({"http://a/0", "http://a/1", "http://a/2"});
    EXPECT_TRUE(bring("http://a/0", MOST));
    EXPECT_TRUE(bring("http://a/1", MOST - SHARE));
    const auto firstAsked = fetching.back().askedAt;
    // Server a's part is full, and its next waits, while another server's, and one on another port, go by it.
    loadAll({"http://a/3", "http://b/0", "http://a:8080/0"});
    EXPECT_THAT(fetched(),
                testing::ElementsAre("http://a/0", "http://a/1", "http://a/2", "http://b/0", "http://a:8080/0"));

    // Refused room in its part, though the budget has plenty.
    EXPECT_FALSE(bring("http://a/2", SHARE + 1));
    scheduler.advance(0);
    EXPECT_THAT(fetched(), testing::ElementsAre("http://a/0", "http://a/1", "http://b/0", "http://a:8080/0"));
    // Its load is answered in turn within the part: fetched again first, and keeping its first deadline.
    release(encoded({10, 10}));
    runUntil([&] { return fetching.size() == 5; });
    EXPECT_THAT(fetched(),
                testing::ElementsAre("http://a/1", "http://b/0", "http://a:8080/0", "http://a/2", "http://a/3"));
    EXPECT_EQ(fetching[3].askedAt, firstAsked);
    EXPECT_TRUE(bring("http://a/2", MOST));
    EXPECT_FALSE(bring("http://a/3", SHARE + 1));

    // The server's next waits behind the one that needs room for a whole picture, and goes as soon as that is let go.
    scheduler.advance(0);
    loadAll({"http://a/4"});
    EXPECT_THAT(fetched(), testing::Not(testing::Contains("http://a/4")));
    held[3].reset();
    EXPECT_THAT(fetched(), testing::Contains("http://a/4"));
}

TEST_F(PictureCacheTest, AbortsTheFetchesThatNoViewHoldsAndFetchesTheNextAtOnce) {
    constexpr auto AT_ONCE = PictureCache::BYTES_IN_FLIGHT / PictureCache::FETCH_SHARE;
    constexpr int LOADS = AT_ONCE + 3;
    isHolding = true;
    std::vector<std::string> answered;
    std::vector<PictureLoad> held;
    const auto loadAll = [&](int from, int to) {
        for (int load = from; load < to; ++load) {
            const std::string url = std::to_string(load);
            held.push_back(cache->load(url, [&answered, url](const auto&) { answered.push_back(url); }));
        }
    };
    loadAll(0, LOADS);
    EXPECT_EQ(fetches, AT_ONCE);

    held[0].reset();
    EXPECT_THAT(aborted, testing::ElementsAre("0"));
    EXPECT_EQ(fetches, AT_ONCE + 1);
    EXPECT_EQ(fetching.back().url, std::to_string(AT_ONCE));

    // Scrolled past all but the last. One that waits its turn is never fetched.
    held[LOADS - 2].reset();
    for (int load = 1; load < LOADS - 1; ++load) {
        held[load].reset();
    }
    EXPECT_EQ(fetches, LOADS - 1);
    EXPECT_EQ(aborted.size(), LOADS - 2);
    ASSERT_EQ(fetching.size(), 1);
    EXPECT_EQ(fetching.front().url, std::to_string(LOADS - 1));

    // What the aborted fetches held of the budget is free.
    loadAll(LOADS, LOADS + AT_ONCE);
    EXPECT_EQ(fetches, LOADS - 1 + AT_ONCE - 1);
    EXPECT_EQ(fetching.back().url, std::to_string(LOADS + AT_ONCE - 2));

    held.resize(LOADS);
    release(encoded({10, 10}));
    settle();
    EXPECT_THAT(answered, testing::ElementsAre(std::to_string(LOADS - 1)));
    EXPECT_EQ(cache->sizeInBytes(), SMALL_PICTURE_BYTES);
    EXPECT_FALSE(scheduler.hasWork());
}

TEST_F(PictureCacheTest, AnswersTheViewsThatStillWait) {
    isHolding = true;
    const auto unexpected = [](const auto&) { ADD_FAILURE(); };
    std::vector<std::string> answered;
    const auto answerAs = [&answered](std::string name) {
        return [&answered, name](const auto& picture) { answered.push_back(name + (picture ? "" : " failed")); };
    };

    PictureLoad gone = cache->load("shared", unexpected);
    const PictureLoad stays = cache->load("shared", answerAs("stays"));
    gone.reset();
    release(encoded({10, 10}));
    runUntil([&] { return !answered.empty(); });
    EXPECT_THAT(answered, testing::ElementsAre("stays"));
    EXPECT_THAT(aborted, testing::IsEmpty());

    // Asked again after letting go, whether its bytes were on their way or decoding, it is fetched afresh.
    for (const bool isDecoding : {false, true}) {
        const std::string url = isDecoding ? "decoding" : "fetching";
        const int fetchesBefore = fetches;
        PictureLoad first = cache->load(url, unexpected);
        if (isDecoding) {
            release(encoded({10, 10}));
            scheduler.advance(0);
        }
        first.reset();
        const PictureLoad again = cache->load(url, answerAs(url));
        EXPECT_EQ(fetches - fetchesBefore, 2) << url;
        release(encoded({10, 10}));
        runUntil([&] { return answered.back() == url; });
    }
    EXPECT_THAT(aborted, testing::ElementsAre("fetching"));

    // Let go of a picture at hand before its answer runs.
    PictureLoad atHand = cache->load("decoding", unexpected);
    atHand.reset();
    settle();
    EXPECT_THAT(answered, testing::ElementsAre("stays", "fetching", "decoding"));
}

TEST_F(PictureCacheTest, RefusesAPictureOfMoreBytesThanItsLimit) {
    // A small picture and then padding, which the decoder would not read.
    const QByteArray picture = encoded({4, 3});
    files["most"] = picture + QByteArray(PictureCache::MOST_PICTURE_BYTES - picture.size(), '\0');
    files["more"] = files["most"] + '\0';
    EXPECT_EQ(load("most"), (Size{4, 3}));
    EXPECT_EQ(load("more"), std::nullopt);
}

TEST_F(PictureCacheTest, CanEndWithLoadsInFlight) {
    files["decoding"] = files["fetching"] = encoded({500, 500});
    const auto unexpected = [](const auto&) { ADD_FAILURE(); };
    const PictureLoad decoding = cache->load("decoding", unexpected);
    scheduler.advance(0);
    const PictureLoad inFlight = cache->load("fetching", unexpected);
    cache.reset();
    EXPECT_THAT(aborted, testing::ElementsAre("fetching"));
    EXPECT_FALSE(scheduler.hasWork());
    settle();
}

}  // namespace
}  // namespace kovira::desktop
