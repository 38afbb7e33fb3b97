#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "desktop/background.h"
#include "desktop/network/address_rules.h"
#include "desktop/network/fetcher.h"
#include "host/shell/http_transport.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace kovira {
class Scheduler;
}

namespace kovira::desktop {

/// Carries API requests, pictures and media. The scheduler has work for as long as a request is out, which for a post
/// lasts until its reply has been read.
///
/// Fetches from one server wait their turn, in order, for one of its connections, so that none is given up as standing
/// still while it only waits behind others of that server. A fetch's deadline runs from when its bytes were first asked
/// for, the wait included, so that a server that holds its connections for long holds its own fetches up to their
/// deadline and none of another server, not even by having them asked for again.
class Network final : public HttpTransport, public Fetcher {
public:
    static constexpr qint64 MAX_REPLY_BYTES = 8 << 20;
    /// As many as Qt opens to one server.
    static constexpr int CONNECTIONS_PER_SERVER = 6;

    struct Options {
        /// What goes before the name of a picture that ships with the app, to make its web address.
        std::string appImageBase;
        /// Where the host puts files of its own making: the only local ones that can be fetched.
        std::filesystem::path ownFolder;
        /// How long a post may take in all, and how long a fetch may stand still.
        std::chrono::milliseconds timeout = std::chrono::seconds(15);
        /// How long a fetch may take in all, for a server can keep one from standing still for ever.
        std::chrono::milliseconds fetchDeadline = std::chrono::seconds(60);
    };

    Network(Scheduler& scheduler, Options options);
    ~Network() override;

    /// Goes only where `isAllowedApiHost` allows, follows no redirect, and hands over the body whatever the status.
    void post(const std::string& url, std::string body, HttpTransport::Completion completion) override;
    /// Reads the bodies on a thread of their own, one after another, so that these posts complete in the order in
    /// which they ended.
    void postAndRead(const std::string& url, std::string body, HttpTransport::ReadCompletion completion) override;
    void fetch(const std::string& url, Fetcher::Completion completion) override;
    /// Letting go of the fetch closes its connection, unless the reply has arrived whole.
    [[nodiscard]] PendingFetch fetchAtMost(const std::string& url, qint64 mostBytes, Fetcher::Completion completion,
                                           Fetcher::Progress progress,
                                           std::chrono::steady_clock::time_point askedAt) override;

    /// Ends every request, and drops its completion uncalled.
    void cancelAll();

private:
    struct Request;
    /// The fetches of one server.
    struct Server {
        int connected = 0;
        std::deque<std::weak_ptr<Request>> waiting;
    };

    Request& begin(Fetcher::Completion completion);
    void send(Request& request, const std::string& url, const std::string& body);
    Request& get(const std::string& url, qint64 mostBytes, Fetcher::Completion completion, Fetcher::Progress progress,
                 std::chrono::steady_clock::time_point askedAt);
    void connectWhatFits(const std::string& name);
    /// That of a fetch that has ended, for the next of its server.
    void freeConnection(Request& request);
    void abort(const std::weak_ptr<Request>& aborted);
    void receive(Request& request, QNetworkReply* reply, qint64 maxBytes, bool (*isAnswer)(const QNetworkReply&));
    void finish(Request& request, std::optional<QByteArray> bytes);
    void complete(Request& request, std::function<void(Request&)> completion);

    Scheduler& scheduler_;
    Options options_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    /// Posts have connections of their own, so that none waits behind a screenful of pictures.
    std::unique_ptr<QNetworkAccessManager> poster_;
    std::unordered_set<std::shared_ptr<Request>> requests_;
    /// By scheme, host and port; only those with fetches connected or waiting.
    std::map<std::string, Server> servers_;
    /// Goes first, waiting for the body that it is reading.
    Background reader_{1};
};

}  // namespace kovira::desktop
