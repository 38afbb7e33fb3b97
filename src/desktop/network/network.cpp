#include "desktop/network/network.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "host/shell/scheduler.h"
#include "host/value/json.h"
#include "host/view/image.h"

namespace kovira::desktop {
namespace {

/// A body that can be read only once. Given one that it can rewind, Qt silently sends a POST again when the server
/// drops the connection.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(const std::string& bytes) {
        bytes_.setData(QByteArray::fromStdString(bytes));
        bytes_.open(ReadOnly);
        QIODevice::open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    /// Qt also rewinds a request that it has not begun to send, when it finds its connection still closing.
    bool reset() override { return bytes_.pos() == 0; }
    qint64 bytesAvailable() const override { return bytes_.bytesAvailable() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 size) override { return bytes_.atEnd() ? -1 : bytes_.read(data, size); }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QBuffer bytes_;
};

QNetworkRequest postRequest(const std::string& url, std::size_t length) {
    QNetworkRequest request(QString::fromStdString(url));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(length));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

bool succeeded(const QNetworkReply& reply) {
    return reply.error() == QNetworkReply::NoError;
}

/// Qt reports an HTTP error status as an error too, numbered after those of the connection and the proxy.
bool arrivedWhole(const QNetworkReply& reply) {
    return succeeded(reply) || reply.error() > QNetworkReply::UnknownProxyError;
}

std::optional<QByteArray> readFile(const std::filesystem::path& path, qint64 mostBytes) {
    QFile file(path);
    if (file.size() > mostBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

}  // namespace

struct Network::Request : std::enable_shared_from_this<Request> {
    Fetcher::Completion completion;
    Fetcher::Progress progress;
    /// In place of `completion`, for a post whose body is read.
    HttpTransport::ReadCompletion answer;
    Scheduler::Work work;
    std::unique_ptr<OneShotBody> body;
    std::unique_ptr<QNetworkReply> reply;
    QByteArray received;

    /// A fetch's, from when it is asked for until it has its connection.
    QNetworkRequest webRequest;
    qint64 mostBytes = 0;
    QDeadlineTimer deadline;
    /// Empty but for a fetch of the web.
    std::string server;
    bool isConnected = false;

    /// Closes the connection, if any, without a word to `listener` of how it ends.
    void close(const QObject* listener) const {
        if (!reply) return;
        reply->disconnect(listener);
        reply->abort();
    }
};

Network::Network(Scheduler& scheduler, Options options)
    : scheduler_(scheduler),
      options_(std::move(options)),
      manager_(std::make_unique<QNetworkAccessManager>()),
      poster_(std::make_unique<QNetworkAccessManager>()) {}

Network::~Network() {
    cancelAll();
}

void Network::post(const std::string& url, std::string body, HttpTransport::Completion completion) {
    send(begin([completion = std::move(completion)](const std::optional<QByteArray>& bytes) {
             completion(bytes ? std::optional(bytes->toStdString()) : std::nullopt);
         }),
         url, body);
}

void Network::postAndRead(const std::string& url, std::string body, HttpTransport::ReadCompletion completion) {
    Request& request = begin({});
    request.answer = std::move(completion);
    send(request, url, body);
}

void Network::send(Request& request, const std::string& url, const std::string& body) {
    if (!isAllowedApiHost(url)) return finish(request, std::nullopt);

    request.body = std::make_unique<OneShotBody>(body);
    QNetworkReply* reply = poster_->post(postRequest(url, body.size()), request.body.get());
    QTimer::singleShot(options_.timeout, reply, &QNetworkReply::abort);
    receive(request, reply, MAX_REPLY_BYTES, arrivedWhole);
}

void Network::fetch(const std::string& url, Fetcher::Completion completion) {
    get(url, MAX_FILE_BYTES, std::move(completion), {}, std::chrono::steady_clock::now());
}

PendingFetch Network::fetchAtMost(const std::string& url, qint64 mostBytes, Fetcher::Completion completion,
                                  Fetcher::Progress progress, std::chrono::steady_clock::time_point askedAt) {
    // The request lives no longer than the network, so a hold that outlives it finds nothing to abort.
    Request& request =
        get(url, std::min(mostBytes, MAX_FILE_BYTES), std::move(completion), std::move(progress), askedAt);
    return PendingFetch([this, weak = request.weak_from_this()] { abort(weak); });
}

Network::Request& Network::get(const std::string& url, qint64 mostBytes, Fetcher::Completion completion,
                               Fetcher::Progress progress, std::chrono::steady_clock::time_point askedAt) {
    Request& request = begin(std::move(completion));
    const std::string address =
        url.starts_with(APP_IMAGE_SCHEME) ? options_.appImageBase + url.substr(APP_IMAGE_SCHEME.size()) : url;

    if (isWebAddress(address)) {
        request.progress = std::move(progress);
        request.webRequest = QNetworkRequest(QString::fromStdString(address));
        // From when it has its connection.
        request.webRequest.setTransferTimeout(static_cast<int>(options_.timeout.count()));
        request.mostBytes = mostBytes;
        // On real time, which off screen too goes on while a request is out.
        request.deadline = QDeadlineTimer(askedAt + options_.fetchDeadline);
        request.server = serverOf(address);
        servers_[request.server].waiting.push_back(request.weak_from_this());
        connectWhatFits(request.server);
    } else {
        const auto path = fileInside(options_.ownFolder, address);
        finish(request, path ? readFile(*path, mostBytes) : std::nullopt);
    }
    return request;
}

void Network::connectWhatFits(const std::string& name) {
    const auto found = servers_.find(name);
    if (found == servers_.end()) return;
    Server& server = found->second;
    // Those ahead were asked for earlier, so they end by this one's deadline at the latest, and it never waits longer.
    while (server.connected < CONNECTIONS_PER_SERVER && !server.waiting.empty()) {
        const auto request = server.waiting.front().lock();
        server.waiting.pop_front();
        if (!request) continue;
        if (request->deadline.hasExpired()) {
            finish(*request, std::nullopt);
            continue;
        }
        ++server.connected;
        request->isConnected = true;
        QNetworkReply* reply = manager_->get(request->webRequest);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(request->deadline.remainingTimeAsDuration());
        QTimer::singleShot(left, reply, &QNetworkReply::abort);
        receive(*request, reply, request->mostBytes, succeeded);
    }
    if (server.connected == 0 && server.waiting.empty()) servers_.erase(found);
}

void Network::freeConnection(Request& request) {
    if (!std::exchange(request.isConnected, false)) return;
    --servers_[request.server].connected;
    connectWhatFits(request.server);
}

void Network::abort(const std::weak_ptr<Request>& aborted) {
    auto request = aborted.lock();
    // Not found once its completion has begun to run.
    if (!request || !requests_.erase(request)) return;
    request->work.reset();
    request->close(manager_.get());
    const bool wasConnected = std::exchange(request->isConnected, false);
    const std::string server = request->server;
    // What the completion held goes only now, when the request is no longer counted, and may start another as it goes.
    request.reset();
    if (wasConnected) --servers_[server].connected;
    // One that still waited leaves its turn too.
    if (!server.empty()) connectWhatFits(server);
}

void Network::cancelAll() {
    // What a dropped completion held may start another request as it goes.
    while (!requests_.empty()) {
        servers_.clear();
        for (const auto& request : std::exchange(requests_, {})) {
            request->close(manager_.get());
        }
    }
}

Network::Request& Network::begin(Fetcher::Completion completion) {
    const auto request = std::make_shared<Request>();
    request->completion = std::move(completion);
    request->work = scheduler_.beginWork();
    requests_.insert(request);
    return *request;
}

void Network::receive(Request& request, QNetworkReply* reply, qint64 maxBytes, bool (*isAnswer)(const QNetworkReply&)) {
    request.reply.reset(reply);
    QObject::connect(reply, &QNetworkReply::readyRead, manager_.get(), [&request, reply, maxBytes] {
        // Qt makes room for as much as is asked for, so a server that sends a byte at a time would cost the most a
        // reply may bring on each read.
        request.received += reply->read(std::min(reply->bytesAvailable(), maxBytes + 1 - request.received.size()));
        const qint64 soFar = request.received.size();
        if (soFar > maxBytes || (request.progress && !request.progress(soFar))) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), [this, &request, reply, maxBytes, isAnswer] {
        reply->disconnect(manager_.get());
        freeConnection(request);
        const bool isUsable = isAnswer(*reply) && !request.received.isEmpty() && request.received.size() <= maxBytes;
        finish(request, isUsable ? std::optional(std::move(request.received)) : std::nullopt);
    });
}

void Network::finish(Request& request, std::optional<QByteArray> bytes) {
    if (!request.answer) {
        return complete(request, [bytes = std::move(bytes)](Request& finished) { finished.completion(bytes); });
    }
    // A large body takes longer to read than the UI thread may stand still. The request stays out meanwhile, and the
    // reader sees only the bytes.
    reader_.run(
        [bytes = std::move(bytes)] {
            return bytes ? parseMap(std::string_view(bytes->constData(), bytes->size())) : std::nullopt;
        },
        [this, weak = request.weak_from_this()](const std::optional<Map>& reply) {
            // Gone if cancelled meanwhile.
            if (const auto read = weak.lock()) complete(*read, [reply](Request& finished) { finished.answer(reply); });
        });
}

void Network::complete(Request& request, std::function<void(Request&)> completion) {
    request.work.reset();
    scheduler_.post([this, weak = request.weak_from_this(), completion = std::move(completion)] {
        const auto finished = weak.lock();
        if (!finished) return;
        requests_.erase(finished);
        completion(*finished);
    });
}

}  // namespace kovira::desktop
