#include "sample/server.h"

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
