#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>

#include <gmock/gmock.h>

#include "desktop/network/network.h"
#include "desktop/paint/picture_cache.h"
#include "host/shell/scheduler.h"

namespace kovira::desktop {
namespace {

using namespace std::chrono_literals;

/// A server on this machine that answers every request of a picture as it is told.
class PictureServer {
public:
    explicit PictureServer(std::function<void(QTcpSocket&)> answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket& socket = *server_.nextPendingConnection();
            QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
                if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n")) return;
                socket.readAll();
                answer_(socket);
            });
        });
    }

    std::string url(int picture) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/" + std::to_string(picture) + ".png";
    }

private:
    std::function<void(QTcpSocket&)> answer_;
    QTcpServer server_;
};

QByteArray smallPicture() {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(0);
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

struct Dripping {
    int servers;
    int picturesEach;
};

class SlowPictureServersTest : public testing::TestWithParam<Dripping> {};

TEST_P(SlowPictureServersTest, HoldOnlyTheirOwnPicturesAndOnlyUntilTheirDeadline) {
    constexpr auto DEADLINE = 1500ms;
    // Each claims a large picture, and then sends a byte of it now and then, which keeps each connection from standing
    // still.
    QTimer drip;
    drip.start(50ms);
    std::vector<std::unique_ptr<PictureServer>> dripping;
    for (int server = 0; server < GetParam().servers; ++server) {
        dripping.push_back(std::make_unique<PictureServer>([&drip](QTcpSocket& socket) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 10485760\r\n\r\n\x89");
            QObject::connect(&drip, &QTimer::timeout, &socket, [&socket] { socket.write("P"); });
        }));
    }
    const QByteArray picture = smallPicture();
    PictureServer honest([&picture](QTcpSocket& socket) {
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(picture.size()) + "\r\n\r\n" + picture);
    });

    Scheduler scheduler{0};
    QTemporaryDir folder;
    Network network(scheduler, {.ownFolder = folder.path().toStdString(), .timeout = 10s, .fetchDeadline = DEADLINE});
    PictureCache cache(network, scheduler);

    // When each picture was answered, and whether it came.
    std::map<std::string, std::pair<qint64, bool>> answered;
    std::vector<PictureLoad> held;
    QElapsedTimer clock;
    clock.start();
    const auto load = [&](const std::string& url) {
        held.push_back(cache.load(url, [&, url](const auto& loaded) {
            answered[url] = {clock.elapsed(), loaded != nullptr};
        }));
    };
    std::vector<std::string> drips;
    for (const auto& server : dripping) {
        for (int at = 0; at < GetParam().picturesEach; ++at) {
            drips.push_back(server->url(at));
            load(drips.back());
        }
    }
    constexpr int HONEST = 3;
    for (int at = 0; at < HONEST; ++at) {
        load(honest.url(at));
    }
    const std::size_t all = drips.size() + HONEST;
    while (answered.size() < all && clock.elapsed() < 4 * DEADLINE.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        scheduler.advance(0);
    }
    ASSERT_EQ(answered.size(), all);

    qint64 firstDripEnded = clock.elapsed();
    qint64 lastDripEnded = 0;
    for (const auto& url : drips) {
        const auto [when, hasCome] = answered.at(url);
        EXPECT_FALSE(hasCome);
        firstDripEnded = std::min(firstDripEnded, when);
        lastDripEnded = std::max(lastDripEnded, when);
    }
    for (int at = 0; at < HONEST; ++at) {
        const auto [when, hasCome] = answered.at(honest.url(at));
        EXPECT_TRUE(hasCome);
        // Long before the dripping pictures end: as fast as without them.
        EXPECT_LT(when, DEADLINE.count() / 3) << "honest picture " << at;
    }
    // Each at its own deadline, counted from when it was asked for, even those that waited for a connection.
    EXPECT_GE(firstDripEnded, DEADLINE.count() * 9 / 10);
    EXPECT_LT(lastDripEnded, DEADLINE.count() * 3 / 2);
}

// One server with more pictures than it has connections; more servers, all their connections at once, than would fill
// the budget at a share each; and one server with more pictures than that.
INSTANTIATE_TEST_SUITE_P(Dripping, SlowPictureServersTest,
                         testing::Values(Dripping{1, 8}, Dripping{20, 7}, Dripping{1, 120}), [](const auto& info) {
                             return std::to_string(info.param.servers) + "x" + std::to_string(info.param.picturesEach);
                         });

}  // namespace
}  // namespace kovira::desktop
