/*
 * Checks what an HTTP client sends and how it judges the reply. Requests don't leave the test:
 * they pile up in `outside.requests`, and a test answers one by calling its completion with a body
 * or with none. The callback then gets a single result that tells success, a failure the server
 * answered with, and no usable answer apart.
 */
#include "host/shell/http_client.h"

#include "host/shell/shell_fixture.h"

namespace kovira {
namespace {

using Http = ShellTest;

TEST_F(Http, PostsJsonToBaseAndPathJoinedByOneSlash) {
    // Base and path are joined with and without slashes on either side, with the default base and
    // a given one. The four URLs must come out the same.
    Context& page = open("page");
    HttpClient(page).post("/ext/a", {{"count", 20}});
    HttpClient(page).post("ext/a", {});
    HttpClient(page, "/ext/").post("/a", {});
    HttpClient(page, "ext").post("a", {});

    EXPECT_EQ(outside.requests.at(0).body, R"({"count":20})");
    // Empty parameters are still sent as a JSON object.
    EXPECT_EQ(outside.requests.at(3).body, "{}");
    for (const auto& request : outside.requests) {
        EXPECT_EQ(request.url, "https://api.kovira.example/ext/a");
    }
}

TEST_F(Http, OnlyResultCodeZeroIsASuccess) {
    struct Case {
        std::optional<std::string> body;
        bool success;
        bool hasResponse;
        Value message;
    };
    // An empty `em` gives way to `errmsg`. A reply that is JSON but no object, such as `[0]`,
    // counts as no response, just like broken text or no body.
    const std::vector<Case> cases = {
        {R"({"ec":0,"em":"ok"})", true, true, {}},
        {R"({"errcode":0})", true, true, {}},
        {R"({"ec":400,"errcode":0,"em":"full"})", false, true, "full"},
        {R"({"errcode":1,"em":"","errmsg":"late"})", false, true, "late"},
        {R"({"ec":"0"})", false, true, {}},
        // `ec` is read as a whole number wherever it stands, and `errcode` is only for a reply without it.
        {R"({"ec":0.5,"errcode":0})", false, true, {}},
        {R"({"ec":"0","errcode":0})", false, true, {}},
        {R"({"ec":1e19,"errcode":0})", false, true, {}},
        {R"({"ec":0.0,"errcode":3})", true, true, {}},
        {R"({"errcode":0.5})", false, true, {}},
        {"{}", false, true, {}},
        {"[0]", false, false, "网络异常"},
        {"<html>", false, false, "网络异常"},
        {std::nullopt, false, false, "网络异常"},
    };
    const HttpClient client(open("page"));
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body.value_or("no body"));
        std::vector<HttpResult> results;
        client.post("/a", {}, [&](const HttpResult& result) { results.push_back(result); });
        outside.requests.back().completion(each.body);

        // This must stop the test, since the lines below read the first result.
        ASSERT_EQ(results.size(), 1U);
        EXPECT_EQ(results[0].success, each.success);
        EXPECT_EQ(results[0].hasResponse, each.hasResponse);
        // The message is found under both keys, whichever of them the reply used.
        EXPECT_EQ(results[0].error.get("em"), each.message);
        EXPECT_EQ(results[0].error.get("errmsg"), each.message);
    }
}

TEST_F(Http, EveryPostEndsOnceAnsweredOrNot) {
    const HttpClient client(open("page"));
    const std::vector<std::optional<std::string>> bodies = {R"({"ec":5})", "<html>", std::nullopt};
    for (const std::optional<std::string>& body : bodies) {
        SCOPED_TRACE(body.value_or("no body"));
        std::vector<std::string> heard;
        client.post("/a", {}, [&](const HttpResult& result) {
            heard.push_back(result.hasResponse ? "answer" : "no answer " + result.error.text("em"));
        });
        outside.requests.back().completion(body);

        // `body` is tested first because a missing one must not be dereferenced. A refusal such as
        // `ec` 5 is still an answer.
        const bool isAnswer = body && body->starts_with('{');
        // Comparing the whole list also catches a callback that runs twice or not at all.
        EXPECT_EQ(heard, (std::vector<std::string>{isAnswer ? "answer" : "no answer 网络异常"}));
    }
}

}  // namespace
}  // namespace kovira
