#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/network/fetcher.h"
#include "host/shell/http_transport.h"
#include "host/shell/scheduler.h"
#include "sample/api.h"

namespace kovira {

/// A successful reply.
Map ok(const Value& data = Map(), std::string_view message = "");
Map refusal(std::int64_t code, std::string_view message, const Value& data = Map());

/// The API and image hosts of a test, in process. A path answers as the sample server does, unless the test says
/// otherwise. Paths are written whole: "/ext/kovira/relation/accept".
class ScriptedServer final : public HttpTransport, public desktop::Fetcher {
public:
    struct Request {
        std::string path;
        Map params;
    };

    /// Makes something else of a reply's envelope; nothing for no response.
    using Distortion = std::function<std::optional<Map>(const Map& envelope)>;

    explicit ScriptedServer(Scheduler& scheduler);

    /// From now on, the path answers with this envelope.
    void reply(const std::string& path, const Map& envelope) { script_[path] = envelope; }
    /// From now on, the path brings no response.
    void drop(const std::string& path) { script_[path] = std::nullopt; }
    /// From now on, the path answers as the sample server does.
    void restore(const std::string& path) { script_.erase(path); }
    /// From now on, the path's requests wait for `release`.
    void hold(const std::string& path) { heldPaths_.insert(path); }
    /// From now on, the path's requests are answered at once again. Those that wait go on waiting.
    void unhold(const std::string& path) { heldPaths_.erase(path); }
    /// Answers a waiting request, counted from the oldest, as the path answers now. The page hears at the next step.
    void release(const std::string& path, int nth = 1);
    /// From now on, every request waits for `releaseAll`.
    void holdAll() { holdsAll_ = true; }
    void releaseAll();
    /// From now on, each of the sample's replies passes through this.
    void distort(Distortion distortion) { distortion_ = std::move(distortion); }
    /// From now on, the picture or medium of that file name fails to load.
    void lose(const std::string& fileName) { lostFiles_.insert(fileName); }

    const std::vector<Request>& requests() const { return requests_; }
    /// The parameters of each request to the path.
    std::vector<Map> requests(std::string_view path) const;
    int count(std::string_view path) const;
    /// Fails the test if there was none.
    Map last(std::string_view path) const;

    /// The paths of the pictures and media that were asked for.
    const std::set<std::string>& fetched() const { return fetched_; }
    /// Of those, the paths of the ones whose bytes were handed over.
    const std::set<std::string>& delivered() const { return delivered_; }
    /// How many fetches were let go of before they were answered.
    int abortedFetches() const { return abortedFetches_; }

    sample::Api& sample() { return *sample_; }
    /// Draws the sample's pictures, which is slow. Otherwise every picture is one small square.
    void drawPictures() { drawsPictures_ = true; }
    /// Forgets the script, the requests, and what they changed.
    void reset();

    void post(const std::string& url, std::string body, HttpTransport::Completion completion) override;
    void fetch(const std::string& url, Fetcher::Completion completion) override;
    /// Brings the bytes all at once, and so tells no progress.
    [[nodiscard]] desktop::PendingFetch fetchAtMost(const std::string& url, qint64 mostBytes,
                                                    Fetcher::Completion completion, Fetcher::Progress /*progress*/,
                                                    std::chrono::steady_clock::time_point /*askedAt*/) override;

private:
    struct Waiting {
        Request request;
        HttpTransport::Completion completion;
    };

    void answer(const Waiting& waiting);
    std::optional<QByteArray> bytesOf(const std::string& url) const;

    Scheduler& scheduler_;
    std::optional<sample::Api> sample_;
    std::map<std::string, std::optional<Map>> script_;
    std::set<std::string> heldPaths_;
    std::set<std::string> lostFiles_;
    std::vector<Waiting> waiting_;
    std::vector<Request> requests_;
    std::set<std::string> fetched_;
    std::set<std::string> delivered_;
    int abortedFetches_ = 0;
    Distortion distortion_;
    bool holdsAll_ = false;
    bool drawsPictures_ = false;
};

}  // namespace kovira
