/*
 * Runs Network against a QTcpServer on the loopback address, both driven by the test's own event
 * loop. The server records each whole request and replies with whatever answer holds at that
 * moment. A result takes two steps: the event loop brings the exchange to its end, and then
 * scheduler.advance runs the callback, which appends to completions, with nullopt for a failure.
 * The helpers post, postAndRead and fetch take one request through both steps, while tests about
 * cancelling or several fetches drive the steps themselves.
 */
#include "desktop/network/network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include <gmock/gmock.h>

#include "host/shell/scheduler.h"
#include "host/value/json.h"
#include "host/view/image.h"

namespace kovira::desktop {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Body = std::optional<std::string>;
namespace fs = std::filesystem;

// Also how the server recognises the end of a POST. The name lies outside ASCII, so the body must
// arrive byte for byte.
constexpr const char* PARAMETERS = R"({"name":"小明"})";

// The length is taken from the body, so a test that needs a false one writes its bytes by hand.
// Each header passed in must end with its own line break.
std::string response(int status, const std::string& body, const std::string& headers = "") {
    return "HTTP/1.1 " + std::to_string(status) + " Status\r\n" + headers +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// The network, and a real socket that answers each request as it is told to.
class NetworkTest : public testing::Test {
protected:
    // The server must listen before start(), because url() reads the port that listening picked.
    NetworkTest() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] { serve(*server.nextPendingConnection()); });
        fs::create_directory(root / "own");
        start(10s);
    }

    // Replaces the network made by the constructor, so a test can begin with shorter limits. The
    // first limit is for standing still, the second for a fetch as a whole.
    void start(std::chrono::milliseconds timeout, std::chrono::milliseconds fetchDeadline = 60s) {
        network.emplace(scheduler, Network::Options{url("/app/"), root / "own", timeout, fetchDeadline});
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.serverPort()) + path;
    }

    // Holds for all requests from now on, until replaced. Hanging up still sends what was written
    // first; with no bytes, the client sees the connection close without a reply.
    void answerWith(const std::string& bytes, bool thenHangUp = false) {
        answer = [=](QTcpSocket& socket) {
            socket.write(QByteArray::fromStdString(bytes));
            if (thenHangUp) socket.disconnectFromHost();
        };
    }

    Body post(const std::string& address) {
        network->post(address, PARAMETERS, [this](const Body& body) { completions.push_back(body); });
        return awaitCompletion();
    }

    /// The reply as read, printed again.
    Body postAndRead(const std::string& address) {
        network->postAndRead(address, PARAMETERS, [this](const std::optional<Map>& reply) {
            completions.push_back(reply ? Body(toJson(*reply)) : std::nullopt);
        });
        return awaitCompletion();
    }

    Body fetch(const std::string& address, qint64 mostBytes = Fetcher::MAX_FILE_BYTES) {
        // Must outlive the wait: letting go of it would drop the callback, and awaitCompletion
        // would find no result.
        const PendingFetch held = startFetch(address, mostBytes);
        return awaitCompletion();
    }

    PendingFetch startFetch(const std::string& address, qint64 mostBytes = Fetcher::MAX_FILE_BYTES) {
        return network->fetchAtMost(
            address, mostBytes,
            [this](const std::optional<QByteArray>& bytes) {
                completions.push_back(bytes ? Body(bytes->toStdString()) : std::nullopt);
            },
            {}, std::chrono::steady_clock::now());
    }

    // Does not advance the scheduler, so a condition that waits for callbacks has to do so itself.
    // The condition is called many times, and once more at the end. A failed assertion leaves this
    // function alone, and the calling test goes on.
    void waitUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(5s);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        ASSERT_TRUE(condition());
    }

    QTemporaryDir folder;
    fs::path root = folder.path().toStdString();
    std::vector<std::string> requests;
    // Silent unless a test sets it: the request is recorded and the connection stays open.
    std::function<void(QTcpSocket&)> answer = [](QTcpSocket&) {};
    QTcpServer server;
    Scheduler scheduler{0};
    // Declared after the scheduler it is built on, so it is destroyed first.
    std::optional<Network> network;
    std::vector<Body> completions;

private:
    void serve(QTcpSocket& socket) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
            // A request may arrive in pieces, so it is only peeked at until its end is there: the
            // parameters for a POST, the blank line otherwise. Reading it then empties the socket
            // for the next request on the same connection.
            const QByteArray request = socket.peek(socket.bytesAvailable());
            if (!request.endsWith(request.startsWith("POST") ? PARAMETERS : "\r\n\r\n")) return;
            requests.push_back(socket.readAll().toStdString());
            answer(socket);
        });
    }

    Body awaitCompletion() {
        // Has no deadline of its own and relies on the network's limits to end a request. Once
        // there is no work left, the result is in and its callback waits for advance.
        while (scheduler.hasWork()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        EXPECT_TRUE(completions.empty()) << "completed outside the scheduler";
        scheduler.advance(0);
        EXPECT_EQ(completions.size(), 1);
        // Empties the list for the next request. With no completion, at() throws instead of
        // reading past the end.
        return std::exchange(completions, {}).at(0);
    }
};

TEST_F(NetworkTest, PostsJsonAndHandsOverTheBodyWhateverTheStatus) {
    for (const int status : {200, 400, 401, 404, 500}) {
        answerWith(response(status, "{}"));
        EXPECT_EQ(post(url("/friends")), "{}") << status;
    }
    ASSERT_EQ(requests.size(), 5);
    EXPECT_THAT(requests[0], AllOf(StartsWith("POST /friends "), HasSubstr("application/json"), EndsWith(PARAMETERS)));
}

TEST_F(NetworkTest, NeverSendsAPostAgainWhenTheConnectionDrops) {
    answerWith(response(200, "{}"));
    // Leaves a connection open for the next post to reuse, the case in which HTTP clients commonly
    // send again by themselves.
    post(url("/warm"));
    answerWith("", true);
    EXPECT_EQ(post(url("/on-a-used-connection")), std::nullopt);
    EXPECT_EQ(post(url("/on-a-new-connection")), std::nullopt);
    // One request for each post; a repeat would make it four or more.
    EXPECT_EQ(requests.size(), 3);
}

TEST_F(NetworkTest, DoesNotFollowTheRedirectOfAPost) {
    for (const int status : {302, 307}) {
        answerWith(response(status, "", "Location: " + url("/elsewhere") + "\r\n"));
        EXPECT_EQ(post(url("/friends")), std::nullopt);
    }
    // The redirect leads back to this server, so following it would add a request here.
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(NetworkTest, FailsOnABodyThatIsCutShortOrTooLarge) {
    // Promises 100 bytes, sends two and closes.
    answerWith("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}", true);
    EXPECT_EQ(post(url("/cut")), std::nullopt);
    EXPECT_EQ(fetch(url("/cut")), std::nullopt);

    // The limit is inclusive: exactly this many bytes pass, and one more fails.
    answerWith(response(200, std::string(Network::MAX_REPLY_BYTES, ' ')));
    EXPECT_TRUE(post(url("/largest")));
    answerWith(response(200, std::string(Network::MAX_REPLY_BYTES + 1, ' ')));
    EXPECT_FALSE(post(url("/too-large")));
}

TEST_F(NetworkTest, ReadsAReplyWholeBeforeThePostCompletes) {
    // Long enough to read that a post which completed early would be seen to.
    std::string reply = R"({"list":[)";
    for (int row = 0; row < 20'000; ++row) {
        // Row 0 gives {"a":0} and row 1 gives ,{"a":1}, without spaces, so that the text printed
        // again can equal the text sent.
        reply += (row ? R"(,{"a":)" : R"({"a":)") + std::to_string(row) + "}";
    }
    reply += "]}";
    answerWith(response(200, reply));
    EXPECT_EQ(postAndRead(url("/friends")), reply);
    // The first is valid JSON but not an object, the second is cut off; neither yields a map.
    for (const char* unread : {"[1]", "{"}) {
        answerWith(response(200, unread));
        EXPECT_EQ(postAndRead(url("/friends")), std::nullopt) << unread;
    }
    EXPECT_EQ(postAndRead("http://api.example/friends"), std::nullopt);
}

TEST_F(NetworkTest, GivesUpOnASilentServer) {
    // The deadline for a whole fetch stays at 60 seconds, so it is the shorter limit that ends
    // both requests.
    start(100ms);
    EXPECT_EQ(post(url("/silent")), std::nullopt);
    EXPECT_EQ(fetch(url("/silent")), std::nullopt);
}

TEST_F(NetworkTest, GivesUpOnAFetchThatNeverStandsStillButTakesTooLong) {
    // A byte every 20 ms never reaches the 200 ms limit for standing still, but 100 bytes would
    // need about 2 seconds, far beyond the 300 ms in all.
    start(200ms, 300ms);
    QTimer drip;
    answer = [&drip](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
        QObject::connect(&drip, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        drip.start(20ms);
    };
    EXPECT_EQ(fetch(url("/slow.png")), std::nullopt);
}

TEST_F(NetworkTest, AFetchThatWaitsForAConnectionIsNotGivenUpAsStandingStill) {
    // Each connection moves more often than it may stand still, and takes longer than that in all.
    start(500ms);
    QTimer drip;
    // Eight bytes at 100 ms take about 800 ms, longer than the 500 ms limit, though each gap is
    // well below it.
    drip.start(100ms);
    answer = [&drip](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n");
        // The count belongs to one response. If the connection is reused, this slot is still
        // connected but already past eight, so it adds nothing to the next body.
        QObject::connect(&drip, &QTimer::timeout, &socket, [&socket, sent = std::make_shared<int>()] {
            if (++*sent <= 8) socket.write("x");
        });
    };
    std::vector<PendingFetch> fetches;
    // One more than the connections, so the last fetch waits about 800 ms before it can begin.
    for (int fetch = 0; fetch <= Network::CONNECTIONS_PER_SERVER; ++fetch) {
        fetches.push_back(startFetch(url("/" + std::to_string(fetch) + ".png")));
    }
    waitUntil([&] {
        scheduler.advance(0);
        return completions.size() == fetches.size();
    });
    EXPECT_THAT(completions, testing::Each(Body("xxxxxxxx")));
}

TEST_F(NetworkTest, PostsInTheClearOnlyToThisMachineAndNeverThroughAProxy) {
    for (const char* allowed : {"https://api.example", "http://localhost:80", "http://127.0.0.1", "http://[::1]:8"}) {
        EXPECT_TRUE(isAllowedApiHost(allowed)) << allowed;
    }
    // A host that merely begins like a local one is refused, and so is localhost before an @,
    // where it is a user name and the host is api.example.
    for (const char* refused : {"http://api.example", "http://127.0.0.1.example", "http://localhost@api.example",
                                "ftp://localhost", "https://", "localhost", ""}) {
        EXPECT_FALSE(isAllowedApiHost(refused)) << refused;
    }

    // As the proxy, the server would see a request for any host, under its full address.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", server.serverPort()});
    // The application proxy is global to the process and would reach later tests if it were left
    // set.
    const auto restore = qScopeGuard([] { QNetworkProxy::setApplicationProxy({}); });
    answerWith(response(200, "{}"));
    EXPECT_EQ(post("http://api.example/friends"), std::nullopt);
    EXPECT_EQ(post(url("/friends")), "{}");
    // A request through a proxy would carry the full address in its first line. The single entry
    // also shows that the one for api.example was never sent.
    EXPECT_THAT(requests, testing::ElementsAre(StartsWith("POST /friends ")));
}

TEST_F(NetworkTest, FetchesWebAddressesAndTheAppsPicturesButNotErrorPages) {
    answerWith(response(200, "pixels"));
    EXPECT_EQ(fetch(url("/a.png")), "pixels");
    // Resolved against the /app/ address given in start().
    EXPECT_EQ(fetch(appImage("back")), "pixels");
    EXPECT_THAT(requests.back(), StartsWith("GET /app/back "));
    // The body has six bytes, so a limit of six lets it through and five does not.
    EXPECT_EQ(fetch(url("/a.png"), 6), "pixels");
    EXPECT_EQ(fetch(url("/a.png"), 5), std::nullopt);

    answerWith(response(404, "not found"));
    EXPECT_EQ(fetch(url("/b.png")), std::nullopt);
}

TEST_F(NetworkTest, FetchesLocalFilesOnlyFromItsOwnFolder) {
    std::ofstream(root / "own/made.mp4") << "frames";
    // Its path begins with the text of the own folder's path without lying inside it.
    std::ofstream(root / "own-secret") << "secret";
    // Lies inside the folder but leads out of it, so the path alone does not settle where a file
    // is.
    fs::create_symlink(root / "own-secret", root / "own/link");

    const std::string base = root.string();
    EXPECT_EQ(fetch(base + "/own/made.mp4"), "frames");
    EXPECT_EQ(fetch("file://" + base + "/own/made.mp4"), "frames");
    EXPECT_EQ(fetch(base + "/own/made.mp4", 5), std::nullopt);
    for (const char* path : {"/own-secret", "/own/../own-secret", "/own/link", "/own/missing", "/own"}) {
        EXPECT_EQ(fetch(base + path), std::nullopt) << path;
        EXPECT_EQ(fetch("file://" + base + path), std::nullopt) << path;
    }
    EXPECT_EQ(fetch("data:text/plain,secret"), std::nullopt);

    // A web address must not reach a local file by way of a redirect either.
    answerWith(response(302, "", "Location: file://" + base + "/own-secret\r\n"));
    EXPECT_EQ(fetch(url("/redirect")), std::nullopt);
}

TEST_F(NetworkTest, AFetchLetGoOfClosesItsConnectionAtOnceAndNeverCallsBack) {
    // Qt's connections to one server; a request beyond them waits for one to be free.
    constexpr int CONNECTIONS = 6;
    int closed = 0;
    answer = [&closed](QTcpSocket& socket) {
        // A slow server: the head and a little of the body, and then nothing for a while.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nxx");
        QObject::connect(&socket, &QTcpSocket::disconnected, [&closed] { ++closed; });
    };
    std::vector<PendingFetch> fetches;
    // Seven fetches for six connections: 6.png has to wait.
    for (int fetch = 0; fetch <= CONNECTIONS; ++fetch) {
        fetches.push_back(startFetch(url("/" + std::to_string(fetch) + ".png")));
    }
    waitUntil([&] { return requests.size() == CONNECTIONS; });

    // Letting go of one that is under way frees its connection, and the waiting fetch takes the
    // place, which makes the seventh request.
    fetches.front().reset();
    waitUntil([&] { return closed == 1 && requests.size() == CONNECTIONS + 1; });
    EXPECT_THAT(requests.back(), StartsWith("GET /" + std::to_string(CONNECTIONS) + ".png "));
    EXPECT_TRUE(scheduler.hasWork());

    fetches.clear();
    // Checked before events are processed again: letting go takes effect at once, not when the
    // sockets report back.
    EXPECT_FALSE(scheduler.hasWork());
    waitUntil([&] { return closed == CONNECTIONS + 1; });
    // Would run a callback that was still waiting.
    scheduler.advance(0);
    EXPECT_THAT(completions, testing::IsEmpty());

    answerWith(response(200, "pixels"));
    EXPECT_EQ(fetch(url("/a.png")), "pixels");
}

TEST_F(NetworkTest, AFetchLetGoOfOnceAnsweredNeverCallsBackEither) {
    answerWith(response(200, "pixels"));
    std::ofstream(root / "own/made.mp4") << "frames";
    // Three ways to have a result: an answer from the server, a file read, and an address turned
    // down.
    for (const std::string& address : {url("/a.png"), root.string() + "/own/made.mp4", std::string("refused")}) {
        PendingFetch held = startFetch(address);
        // The result is in, but its callback still waits for advance. The fetch is let go of in
        // that gap.
        waitUntil([this] { return !scheduler.hasWork(); });
        held.reset();
        scheduler.advance(0);
        EXPECT_THAT(completions, testing::IsEmpty()) << address;
    }
}

TEST(FetcherTest, ALimitedFetchOfAFetcherThatCannotStopItDropsItsCompletion) {
    // Offers fetch() alone, with no way to stop it, so the base class's fetchAtMost has to apply
    // the limit and drop the callback. It answers with the address itself: "four" fits into 4
    // bytes, "five!" does not.
    struct Posting final : Fetcher {
        explicit Posting(Scheduler& scheduler) : scheduler(scheduler) {}
        void fetch(const std::string& url, Completion completion) override {
            scheduler.post([url, completion = std::move(completion)] { completion(QByteArray::fromStdString(url)); });
        }
        Scheduler& scheduler;
    };
    Scheduler scheduler{0};
    Posting fetcher(scheduler);
    std::vector<Body> answers;
    const auto answer = [&answers](const std::optional<QByteArray>& bytes) {
        answers.push_back(bytes ? Body(bytes->toStdString()) : std::nullopt);
    };
    const auto now = std::chrono::steady_clock::now();
    const PendingFetch within = fetcher.fetchAtMost("four", 4, answer, {}, now);
    const PendingFetch beyond = fetcher.fetchAtMost("five!", 4, answer, {}, now);
    fetcher.fetchAtMost("let go", 10, answer, {}, now).reset();
    scheduler.advance(0);
    EXPECT_THAT(answers, testing::ElementsAre("four", std::nullopt));
}

TEST_F(NetworkTest, CancellingDropsTheCompletionsOfRequestsOutOrAnswered) {
    // The callbacks share this pointer, so the count falls back to 1 only when they have been
    // destroyed, not merely kept from running.
    const auto held = std::make_shared<int>();
    network->post(url("/out"), PARAMETERS, [held](const Body&) { ADD_FAILURE(); });
    network->postAndRead(url("/out"), PARAMETERS, [held](const std::optional<Map>&) { ADD_FAILURE(); });
    // Unlike the two posts, which wait for a silent server, this one is answered already and its
    // callback is due.
    network->fetch("refused at once", [held](const std::optional<QByteArray>&) { ADD_FAILURE(); });
    EXPECT_TRUE(scheduler.hasWork());

    network->cancelAll();
    EXPECT_FALSE(scheduler.hasWork());
    EXPECT_EQ(held.use_count(), 1);
    // The network goes before the scheduler runs, so nothing left there may still need it.
    network.reset();
    scheduler.advance(0);
}

}  // namespace
}  // namespace kovira::desktop
