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

/// A server on this machine that answers every request of a picture as it is told, with the number of the picture.
class PictureServer {
public:
    explicit PictureServer(std::function<void(QTcpSocket&, int picture)> answer) : answer_(std::move(answer)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket& socket = *server_.nextPendingConnection();
            // With what it had yet to send, which for a large picture is much.
            QObject::connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
            QObject::connect(&socket, &QTcpSocket::readyRead, [this, &socket] {
                if (!socket.peek(socket.bytesAvailable()).endsWith("\r\n\r\n")) return;
                const QByteArray request = socket.readAll();
                const qsizetype from = request.indexOf('/') + 1;
                answer_(socket, request.mid(from, request.indexOf('.') - from).toInt());
            });
        });
    }

    std::string url(int picture) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/" + std::to_string(picture) + ".png";
    }

private:
    std::function<void(QTcpSocket&, int picture)> answer_;
    QTcpServer server_;
};

/// Of noise, so that it takes more than a fetch holds before its first byte.
QByteArray picture(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, static_cast<QRgb>((x * 7919U + y * 104'729U) * 2'654'435'761U));
        }
    }
    QBuffer buffer;
    image.save(&buffer, "png");
    return buffer.data();
}

struct Slow {
    /// Each first sends nearly the largest picture at once, and then drips; else it drips from the first byte.
    bool fills;
    int servers;
    int picturesEach;
};

class SlowPictureServersTest : public testing::TestWithParam<Slow> {};

TEST_P(SlowPictureServersTest, HoldOnlyTheirOwnPicturesAndOnlyUntilTheirDeadline) {
    constexpr auto DEADLINE = 1500ms;
    // Each claims the largest picture, and then sends a byte of it now and then, which keeps each connection from
    // standing still.
    QTimer drip;
    drip.start(50ms);
    const QByteArray filling = "\x89PNG" + QByteArray(PictureCache::MOST_PICTURE_BYTES - 4096 - 4, '\0');
    std::vector<std::unique_ptr<PictureServer>> slow;
    for (int server = 0; server < GetParam().servers; ++server) {
        slow.push_back(std::make_unique<PictureServer>([&](QTcpSocket& socket, int /*picture*/) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(PictureCache::MOST_PICTURE_BYTES) +
                         "\r\n\r\n");
            socket.write(GetParam().fills ? filling : "\x89");
            QObject::connect(&drip, &QTimer::timeout, &socket, [&socket] { socket.write("P"); });
        }));
    }
    // Small ones, and one of more than a share.
    const std::vector<QByteArray> pictures{picture(4), picture(300), picture(16)};
    PictureServer honest([&pictures](QTcpSocket& socket, int number) {
        const QByteArray& picture = pictures.at(number % pictures.size());
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(picture.size()) + "\r\n\r\n" + picture);
    });

    Scheduler scheduler{0};
    QTemporaryDir folder;
    Network network(scheduler, {.ownFolder = folder.path().toStdString(), .timeout = 10s, .fetchDeadline = DEADLINE});
    PictureCache cache(network, scheduler);

    QElapsedTimer clock;
    clock.start();
    // When each picture was asked for and answered, and whether it came.
    struct Answer {
        qint64 asked;
        qint64 answered = -1;
        bool hasCome = false;
    };
    std::map<std::string, Answer> answers;
    std::vector<PictureLoad> held;
    const auto load = [&](const std::string& url) {
        answers[url] = {.asked = clock.elapsed()};
        held.push_back(cache.load(url, [&, url](const auto& loaded) {
            answers.at(url).answered = clock.elapsed();
            answers.at(url).hasCome = loaded != nullptr;
        }));
    };
    std::vector<std::string> slowOnes;
    for (const auto& server : slow) {
        for (int at = 0; at < GetParam().picturesEach; ++at) {
            slowOnes.push_back(server->url(at));
            load(slowOnes.back());
        }
    }
    // Once the slow servers have sent what they send at once.
    constexpr int HONEST = 3;
    QTimer::singleShot(DEADLINE / 3, [&] {
        for (int at = 0; at < HONEST; ++at) {
            load(honest.url(at));
        }
    });
    const auto all = static_cast<std::ptrdiff_t>(slowOnes.size() + HONEST);
    const auto answered = [&] {
        return std::ranges::count_if(answers, [](const auto& it) { return it.second.answered >= 0; });
    };
    while (answered() < all && clock.elapsed() < 4 * DEADLINE.count()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        scheduler.advance(0);
    }
    ASSERT_EQ(answered(), all);

    qint64 firstSlowEnded = clock.elapsed();
    qint64 lastSlowEnded = 0;
    for (const auto& url : slowOnes) {
        const Answer& answer = answers.at(url);
        EXPECT_FALSE(answer.hasCome);
        firstSlowEnded = std::min(firstSlowEnded, answer.answered);
        lastSlowEnded = std::max(lastSlowEnded, answer.answered);
    }
    for (int at = 0; at < HONEST; ++at) {
        const Answer& answer = answers.at(honest.url(at));
        EXPECT_TRUE(answer.hasCome) << "honest picture " << at;
        // Long before the slow pictures end, which on a busy machine takes some time with servers that send much.
        EXPECT_LT(answer.answered - answer.asked, DEADLINE.count() / 2) << "honest picture " << at;
    }
    // Each at its own deadline, counted from when it was asked for, even those that waited for a connection or for
    // room, or were let go to be fetched again.
    EXPECT_GE(firstSlowEnded, DEADLINE.count() * 9 / 10);
    EXPECT_LT(lastSlowEnded, DEADLINE.count() * 3 / 2);
}

// Dripping: one server with more pictures than it has connections; more servers, all their connections at once, than
// would fill the budget at a share each; and one server with more pictures than that. Filling: one server's
// connections, with pictures enough, or more than it has connections; and two servers.
INSTANTIATE_TEST_SUITE_P(Slow, SlowPictureServersTest,
                         testing::Values(Slow{false, 1, 8}, Slow{false, 20, 7}, Slow{false, 1, 120}, Slow{true, 1, 6},
                                         Slow{true, 1, 14}, Slow{true, 2, 6}),
                         [](const auto& info) {
                             return std::string(info.param.fills ? "Filling" : "Dripping") +
                                    std::to_string(info.param.servers) + "x" + std::to_string(info.param.picturesEach);
                         });

}  // namespace
}  // namespace kovira::desktop
