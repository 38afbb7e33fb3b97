/*
 * Starts a real server and talks to it over HTTP. Ordinary requests go through httplib, while
 * those whose exact bytes matter, or which may be answered before they are fully sent, go through
 * a plain socket. Some tests send requests from several threads at once, to show that a slow one
 * does not hold up the rest and that pictures drawn side by side come out the same.
 */
#include "sample/server.h"

#include <chrono>
#include <future>
#include <sstream>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include "host/value/json.h"
#include "sample/gui_test.h"
#include "sample/pictures.h"
#include "support/cpu_clock.h"

namespace kovira::sample {
namespace {

std::string gzipped(const std::string& text) {
    // Zeroed fields tell zlib to use its own memory functions.
    z_stream stream{};
    // 15 is the largest window, and adding 16 asks zlib for a gzip header and trailer in place of
    // its own.
    constexpr int GZIP_WINDOW = 15 + 16;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, 8, Z_DEFAULT_STRATEGY);
    // With this much room a single deflate call with Z_FINISH completes the stream.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Sends the request as written, from a thread of its own so that an answer given before the body is read is seen, and
/// gives the answer's status, or -1 for none.
int statusOfRaw(const std::string& address, const std::string& request) {
    // The port is what follows the last colon of the address, in network byte order.
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) return -1;
    // Each recv waits at most this long, so a server that stays silent ends in -1 and not in a
    // hang.
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::jthread writer([&] {
        for (std::size_t sent = 0; sent < request.size();) {
            // The server may close the connection before it has read everything; without
            // MSG_NOSIGNAL the next send would then end the whole test program. A send may also
            // take only part of what is left, so the loop goes on from where it stopped.
            const ssize_t count = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) return;
            sent += count;
        }
    });
    std::string answer;
    char buffer[256];
    // The status line may arrive in pieces, and nothing after it is needed.
    while (answer.find("\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) break;
        answer.append(buffer, count);
    }
    // Shutting down first wakes a writer still blocked in send, so the join returns. Closing waits
    // for the join, as the writer uses the descriptor until then.
    shutdown(connection, SHUT_RDWR);
    writer.join();
    close(connection);
    // The prefix is nine characters long, so in "HTTP/1.1 411" the status starts at index 9.
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : -1;
}

class SampleServer : public GuiTest {
protected:
    httplib::Result post(const std::string& path, const std::string& body) {
        return httplib::Client(server_.address()).Post(path, body, "application/json");
    }
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
        return httplib::Client(server_.address()).Get(path, headers);
    }

    // As a member of the derived class it is built after the Qt application in GuiTest and
    // destroyed before it.
    Server server_;
};

TEST_F(SampleServer, AnswersPostsAndRemembers) {
    // With u2 gone, u3 moves up to the first place, which the next reply shows.
    post("/ext/kovira/relation/broken", R"({"remoteid": "u2"})");
    const Map reply = parseMap(post("/ext/kovira/relation/friends", "{}")->body).value();
    EXPECT_EQ(reply.map("data").array("list").map(1).map("userinfo").text("avatar"),
              server_.address() + "/avatar/u3.png");
    EXPECT_EQ(post("/ext/kovira/relation/friends", "[not an object")->status, 400);
}

TEST_F(SampleServer, ReadsLargeRequestsQuicklyAndAnswersOthersMeanwhile) {
    std::string keys = "{";
    for (int key = 0; key < 75'000; ++key) {
        keys += (key ? ",\"k" : "\"k") + std::to_string(key) + "\":0";
    }
    keys += "}";
    // No status when the client gives up waiting, after five seconds.
    const auto statusOf = [this](const std::string& body) {
        const httplib::Result result = post("/ext/kovira/relation/friends", body);
        return result ? result->status : -1;
    };
    // Client and server share this process, so the time counts the work of both.
    const auto start = CpuClock::now();
    std::vector<std::future<int>> large(4);
    for (auto& status : large) {
        // Without launch::async the call could wait for get, and nothing would run beside the
        // small request below.
        status = std::async(std::launch::async, statusOf, keys);
    }
    EXPECT_EQ(statusOf("{}"), 200);
    for (auto& status : large) {
        EXPECT_EQ(status.get(), 200);
    }
    // Read in a time that grows with the square of their size, each took minutes.
    EXPECT_LT(CpuClock::now() - start, std::chrono::seconds(10));
}

TEST_F(SampleServer, RefusesBodiesThatComeInChunksOrCompressed) {
    // Each over the bound. Both were read whole, however large, and answered.
    const std::string json = R"({"a":")" + std::string(4 << 20, 'x') + R"("})";
    std::ostringstream chunks;
    // Every chunk but the last holds 65,536 bytes, announced in hexadecimal as 10000.
    for (std::size_t at = 0; at < json.size(); at += 1 << 16) {
        const std::string chunk = json.substr(at, 1 << 16);
        chunks << std::hex << chunk.size() << "\r\n" << chunk << "\r\n";
    }
    // A chunk of size zero ends the body.
    chunks << "0\r\n\r\n";
    const std::string packed = gzipped(json);
    // The repeated letter packs to less than 64 KiB, so the announced length is small and only the
    // unpacked text is large.
    ASSERT_LT(packed.size(), 1 << 16);

    const std::string head =
        "POST /ext/kovira/relation/friends HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/json\r\n";
    // 411 asks for a length, which a chunked body does not announce; 415 below refuses the
    // compression.
    EXPECT_EQ(statusOfRaw(server_.address(), head + "Transfer-Encoding: chunked\r\n\r\n" + chunks.str()), 411);
    EXPECT_EQ(statusOfRaw(server_.address(), head + "Content-Encoding: gzip\r\nContent-Length: " +
                                                 std::to_string(packed.size()) + "\r\n\r\n" + packed),
              415);
    // As the app posts.
    EXPECT_EQ(statusOfRaw(server_.address(), head + "Content-Length: 2\r\n\r\n{}"), 200);
}

TEST_F(SampleServer, ServesPicturesToManyAtOnce) {
    const std::string path = "/s1/u/ehbehgfg/ic_add_friend.png";
    std::vector<std::future<std::string>> bodies(12);
    for (auto& body : bodies) {
        body = std::async(std::launch::async, [&] { return get(path)->body; });
    }
    for (auto& body : bodies) {
        // The expected bytes are rendered here, on the test's own thread, and must match what each
        // request received.
        EXPECT_EQ(body.get(), renderPicture(path));
    }
    EXPECT_EQ(get("/photo/1.jpg")->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(get("/../../etc/passwd")->status, 404);
}

TEST_F(SampleServer, ServesRangesOfMediaFromAnyFolder) {
    for (const auto& [name, content] : mediaFiles()) {
        const auto response = get("/any/folder/" + std::string(name), {{"Range", "bytes=4-11"}});
        // Both ends of a byte range are included, so 4-11 is eight bytes, and 206 marks a partial
        // answer.
        EXPECT_EQ(response->status, 206);
        EXPECT_EQ(response->body, content.substr(4, 8));
    }
}

TEST(SampleServerLife, StopsEvenRightAfterStarting) {
    // The temporary server is destroyed at the end of this statement, so only its address is left
    // to try.
    const std::string address = Server().address();
    EXPECT_FALSE(httplib::Client(address).Get("/"));
}

}  // namespace
}  // namespace kovira::sample
