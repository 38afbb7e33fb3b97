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

TEST_F(SchoolLikeList, ShowsTheEmptyStateWithoutLikesOrAReply) {
    server.reply(LIKES, refusal(2, "动态已删除"));
    open("SchoolLikeList/indexNuv");
    EXPECT_THAT(texts(), ElementsAre("点赞", "暂无内容", "请稍候再试"));
    EXPECT_THAT(toasts(), ElementsAre("动态已删除"));

    server.reply(LIKES, ok());
    open("SchoolLikeList/indexNuv");
    EXPECT_THAT(texts(), ElementsAre("点赞 0", "暂无内容", "请稍候再试"));
    pullDown(200);
    EXPECT_TRUE(isClosed());
}

}  // namespace
}  // namespace kovira
