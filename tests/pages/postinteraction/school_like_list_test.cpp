#include <cstdlib>
#include <sstream>

#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* LIKES = "/ext2/kovira/feed/like/listV2";

using SchoolLikeList = PageTest;

TEST_F(SchoolLikeList, PagesToItsEndAndLeadsToAProfile) {
    open("SchoolLikeList/indexNuv");
    EXPECT_TRUE(shows("点赞 23"));
    EXPECT_THAT(server.requests(LIKES),
                ElementsAre(Map{{"transmit", ""}, {"count", 20}, {"feedId", "u2-p1"}, {"pageSource", "school"}}));
    EXPECT_THAT(tracked("feed_like_list_pageshow"), ElementsAre(Map{{"source", "school"}}));

    // A page that never came is asked again, with the same cursor, by the next row near the end.
    server.drop(LIKES);
    scroll(1000);
    ASSERT_EQ(server.count(LIKES), 2);
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
    server.restore(LIKES);
    scroll(-1000);
    scrollTo("乔麦");
    ASSERT_EQ(server.count(LIKES), 3);
    EXPECT_EQ(server.requests(LIKES)[1].text("transmit"), server.requests(LIKES)[2].text("transmit"));
    tap("乔麦");
    EXPECT_THAT(opened("PersonalProfile"),
                ElementsAre(Map{{"remoteId", "u24"}, {"source", "school_feed_detail_like_list_avatar"}}));
}

/// What the page's debug lines say of its requests.
std::vector<std::string> debugLines(const std::string& printed) {
    std::vector<std::string> lines;
    std::istringstream stream(printed);
    for (std::string line; std::getline(stream, line);) {
        if (line.find("mode_") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

TEST_F(SchoolLikeList, ShowsTheEmptyStateWithoutLikesOrAReply) {
    // The reply's own code decides, and the debug line tells the HTTP client's success flag beside it.
    testing::internal::CaptureStderr();
    setenv("KOVIRA_DEBUG", "1", 1);
    server.reply(LIKES, Map{{"ec", 0}, {"errcode", 5}, {"errmsg", "动态已删除"}});
    open("SchoolLikeList/indexNuv");
    server.reply(LIKES, refusal(2, "动态已删除"));
    open("SchoolLikeList/indexNuv");
    unsetenv("KOVIRA_DEBUG");
    EXPECT_THAT(debugLines(testing::internal::GetCapturedStderr()),
                ElementsAre(R"({"code":5,"size":0,"success":true,"mode":"mode_refresh"})",
                            R"({"code":2,"size":0,"success":false,"mode":"mode_refresh"})"));
    EXPECT_THAT(texts(), ElementsAre("点赞", "暂无内容", "请稍候再试"));
    EXPECT_THAT(toasts(), ElementsAre("动态已删除", "动态已删除"));

    server.reply(LIKES, ok());
    open("SchoolLikeList/indexNuv");
    EXPECT_THAT(texts(), ElementsAre("点赞 0", "暂无内容", "请稍候再试"));
    pullDown(200);
    EXPECT_TRUE(isClosed());
}

}  // namespace
}  // namespace kovira
