#include "sample/server.h"

#include <chrono>
#include <future>
#include <vector>

#include <httplib.h>

#include "host/value/json.h"
#include "sample/gui_test.h"
#include "sample/pictures.h"

namespace kovira::sample {
namespace {

class SampleServer : public GuiTest {
protected:
    httplib::Result post(const std::string& path, const std::string& body) {
        return httplib::Client(server_.address()).Post(path, body, "application/json");
    }
    httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
        return httplib::Client(server_.address()).Get(path, headers);
    }

    Server server_;
};

TEST_F(SampleServer, AnswersPostsAndRemembers) {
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
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<int>> large(4);
    for (auto& status : large) {
        status = std::async(std::launch::async, statusOf, keys);
    }
    EXPECT_EQ(statusOf("{}"), 200);
    for (auto& status : large) {
        EXPECT_EQ(status.get(), 200);
    }
    // Read in a time that grows with the square of their size, each took minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(SampleServer, ServesPicturesToManyAtOnce) {
    const std::string path = "/s1/u/ehbehgfg/ic_add_friend.png";
    std::vector<std::future<std::string>> bodies(12);
    for (auto& body : bodies) {
        body = std::async(std::launch::async, [&] { return get(path)->body; });
    }
    for (auto& body : bodies) {
        EXPECT_EQ(body.get(), renderPicture(path));
    }
    EXPECT_EQ(get("/photo/1.jpg")->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(get("/../../etc/passwd")->status, 404);
}

TEST_F(SampleServer, ServesRangesOfMediaFromAnyFolder) {
    for (const auto& [name, content] : mediaFiles()) {
        const auto response = get("/any/folder/" + std::string(name), {{"Range", "bytes=4-11"}});
        EXPECT_EQ(response->status, 206);
        EXPECT_EQ(response->body, content.substr(4, 8));
    }
}

TEST(SampleServerLife, StopsEvenRightAfterStarting) {
    const std::string address = Server().address();
    EXPECT_FALSE(httplib::Client(address).Get("/"));
}

}  // namespace
}  // namespace kovira::sample
