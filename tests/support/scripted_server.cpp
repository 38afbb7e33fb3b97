/*
 * Serves a page's requests without a network and hands each reply to the scheduler, so that a
 * completion runs as a scheduled task. A posted request is recorded first, then either parked in
 * the waiting list or answered from the script, and failing that from the sample. Pictures and
 * media take a separate way, where both kinds of fetch draw on the same byte lookup. Script, holds
 * and records are keyed by a URL's path alone, whatever its host.
 */
#include "support/scripted_server.h"

#include <QBuffer>
#include <QImage>
#include <QUrl>
#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "host/shell/addresses.h"
#include "host/value/json.h"
#include "sample/pictures.h"

namespace kovira {
namespace {

/// A run of requests that would never end stops here, unanswered.
constexpr std::size_t MAX_REQUESTS = 500;

// Host and query fall away: a URL that ends in "/a/b.png?w=3" gives "/a/b.png". A bare file name
// comes back without a leading slash, which `bytesOf` has to allow for.
std::string pathOf(const std::string& url) {
    return QUrl(QString::fromStdString(url)).path().toStdString();
}

QByteArray smallSquare() {
    QImage square(4, 4, QImage::Format_RGB32);
    square.fill(Qt::gray);
    QBuffer png;
    square.save(&png, "PNG");
    return png.data();
}

}  // namespace

Map ok(const Value& data, std::string_view message) {
    return refusal(0, message, data);
}

// Code and message each go in under two names, so a reader of either pair finds them. `ok` builds
// on this with code 0.
Map refusal(std::int64_t code, std::string_view message, const Value& data) {
    return {{"ec", code}, {"errcode", code}, {"em", message}, {"errmsg", message}, {"data", data}};
}

ScriptedServer::ScriptedServer(Scheduler& scheduler) : scheduler_(scheduler) {
    reset();
}

// `drawsPictures_` is left as it is, so a test that asked for drawn pictures keeps them after a
// reset.
void ScriptedServer::reset() {
    sample_.emplace(Addresses().imageHost);
    script_.clear();
    heldPaths_.clear();
    lostFiles_.clear();
    waiting_.clear();
    requests_.clear();
    fetched_.clear();
    delivered_.clear();
    abortedFetches_ = 0;
    distortion_ = [](const Map& envelope) { return envelope; };
    holdsAll_ = false;
}

void ScriptedServer::release(const std::string& path, int nth) {
    // The predicate counts `nth` down on matching paths only: with waiting A, B, A and nth 2 for
    // A, it stops at the third.
    const auto found = std::ranges::find_if(
        waiting_, [&](const Waiting& waiting) { return waiting.request.path == path && --nth == 0; });
    ASSERT_TRUE(found != waiting_.end()) << "no such request to " << path << " is waiting";
    answer(*found);
    waiting_.erase(found);
}

void ScriptedServer::releaseAll() {
    holdsAll_ = false;
    // The list is emptied before the answers go out. Requests held by path are answered too, but
    // `heldPaths_` stays, so later ones on those paths wait again.
    for (const Waiting& waiting : std::exchange(waiting_, {})) {
        answer(waiting);
    }
}

std::vector<Map> ScriptedServer::requests(std::string_view path) const {
    std::vector<Map> matching;
    for (const Request& request : requests_) {
        if (request.path == path) matching.push_back(request.params);
    }
    return matching;
}

int ScriptedServer::count(std::string_view path) const {
    return static_cast<int>(requests(path).size());
}

Map ScriptedServer::last(std::string_view path) const {
    const std::vector<Map> matching = requests(path);
    EXPECT_FALSE(matching.empty()) << "nothing was posted to " << path;
    return matching.empty() ? Map() : matching.back();
}

void ScriptedServer::post(const std::string& url, std::string body, HttpTransport::Completion completion) {
    const Waiting waiting{{pathOf(url), parseMap(body).value()}, std::move(completion)};
    requests_.push_back(waiting.request);
    // The request is already counted here, so 499 are served, and the 500th fails the test and
    // returns with its completion never called.
    ASSERT_LT(requests_.size(), MAX_REQUESTS) << "the page keeps asking for " << url;
    if (holdsAll_ || heldPaths_.contains(waiting.request.path)) {
        waiting_.push_back(waiting);
    } else {
        answer(waiting);
    }
}

void ScriptedServer::answer(const Waiting& waiting) {
    const auto& [path, params] = waiting.request;
    const auto scripted = script_.find(path);
    // The script is read when the answer is given, not when the request came, so a held request
    // gets the reply set meanwhile. A scripted envelope skips the distortion; a path scripted with
    // nothing yields no body.
    const std::optional<Map> envelope =
        scripted == script_.end() ? distortion_(sample_->answer(path, params)) : scripted->second;
    const auto body = envelope ? std::optional(toJson(*envelope)) : std::nullopt;
    scheduler_.post([completion = waiting.completion, body] { completion(body); });
}

void ScriptedServer::fetch(const std::string& url, Fetcher::Completion completion) {
    fetched_.insert(pathOf(url));
    delivered_.insert(pathOf(url));
    scheduler_.post([completion = std::move(completion), bytes = bytesOf(url)] { completion(bytes); });
}

desktop::PendingFetch ScriptedServer::fetchAtMost(const std::string& url, qint64 mostBytes,
                                                  Fetcher::Completion completion, Fetcher::Progress /*progress*/,
                                                  std::chrono::steady_clock::time_point /*askedAt*/) {
    const std::string path = pathOf(url);
    fetched_.insert(path);
    std::optional<QByteArray> bytes = bytesOf(url);
    // Too large a file looks the same to the caller as a lost one: with a limit of 100, 100 bytes
    // arrive and 101 bring nothing.
    if (bytes && bytes->size() > mostBytes) bytes.reset();

    // Empty once answered.
    auto pending = std::make_shared<Fetcher::Completion>(std::move(completion));
    // The task holds the completion only weakly. Once the fetch is let go of, the lock fails, and
    // neither the callback nor `delivered_` is touched. The completion is emptied before it is
    // called, so that letting go from inside it does not count as an abort.
    scheduler_.post([this, path, bytes = std::move(bytes), weak = std::weak_ptr(pending)] {
        const auto answered = weak.lock();
        if (!answered) return;
        delivered_.insert(path);
        std::exchange(*answered, {})(bytes);
    });
    return desktop::PendingFetch([this, pending = std::move(pending)]() mutable {
        if (*pending) ++abortedFetches_;
        pending.reset();
    });
}

std::optional<QByteArray> ScriptedServer::bytesOf(const std::string& url) const {
    const std::string path = pathOf(url);
    // Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, so the whole string is the
    // file name.
    const std::string fileName = path.substr(path.rfind('/') + 1);
    if (lostFiles_.contains(fileName)) return std::nullopt;

    for (const auto& [name, content] : sample::mediaFiles()) {
        if (name == fileName) return QByteArray(content.data(), static_cast<qsizetype>(content.size()));
    }
    if (!drawsPictures_) {
        static const QByteArray square = smallSquare();
        return square;
    }
    const auto drawn = sample::renderPicture(path.starts_with('/') ? path : "/app/" + path);
    return drawn ? std::optional(QByteArray::fromStdString(*drawn)) : std::nullopt;
}

}  // namespace kovira
