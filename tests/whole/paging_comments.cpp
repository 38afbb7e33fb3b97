// The comment sheet's two lists. Both open at their end and put earlier pages on top.

#include "pages/common/paging.h"
#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

constexpr const char* FIRST_ROW = "第一页的一条";
constexpr const char* LAST_ROW = "最后一页的一条";

/// Opens the sheet on the tab, and waits for that tab's first request.
Story::Steps openingSheet(Map input) {
    return [input = std::move(input)](Story& story) {
        story.open("feedcomment/indexNuv", {.extraInitMap = Map{{"feedId", "f1"}}.putAll(input)});
        story.wait(0.5);
    };
}

/// A page of three records, the first of them the page's own, as comments and as likes at once.
Map reply(Page page, const Map& params) {
    Array list;
    if (page != Page::Empty) {
        const std::string prefix = page == Page::First ? "一" : "末";
        list.add(Map{{"commentId", prefix + "1"},
                     {"content", page == Page::First ? FIRST_ROW : LAST_ROW},
                     {"canReply", 1},
                     {"user", Map{{"userId", "u9"}, {"name", page == Page::First ? FIRST_ROW : LAST_ROW}}}});
        for (const char* n : {"2", "3"}) {
            list.add(Map{{"commentId", prefix + n},
                         {"content", prefix + n},
                         {"user", Map{{"userId", "u9"}, {"name", prefix + n}}}});
        }
    }
    // An empty page hands back the cursor it was sent.
    const std::string transmit = page == Page::Empty ? params.text("transmit") : params.text("transmit") + "+";
    return ok(Map{{"list", list}, {"remain", page == Page::Last ? 0 : 1}, {"transmit", transmit}, {"total", 9}});
}

const PagedList COMMENTS{.name = "Comments",
                         .path = "/ext2/kovira/feed/comment/list",
                         .steps = openingSheet({}),
                         .reply = reply,
                         .firstRow = FIRST_ROW,
                         .lastRow = LAST_ROW,
                         .olderAbove = true};
const PagedList LIKES{.name = "Likes",
                      .path = "/ext2/kovira/feed/like/listV3",
                      .steps = openingSheet({{"gotolikeTab", 1}}),
                      .reply = reply,
                      .firstRow = FIRST_ROW,
                      .lastRow = LAST_ROW,
                      .olderAbove = true};

INSTANTIATE_TEST_SUITE_P(CommentSheet, PagedLists,
                         testing::Values(COMMENTS, onAndroid(COMMENTS), LIKES, onAndroid(LIKES)), nameOf);

/// A server that hands back the cursor it was sent, with a full page each time.
class SameCursor : public Story, public testing::WithParamInterface<PagedList> {};

/// A full page of rows named "<n>页<i>", each a comment and a like at once.
Map fullPage(int n, int size) {
    Array list;
    for (int i = 1; i <= size; ++i) {
        const std::string name = std::to_string(n) + "页" + std::to_string(i);
        list.add(Map{{"commentId", name}, {"content", name}, {"user", Map{{"userId", "u9"}, {"name", name}}}});
    }
    return ok(Map{{"list", list}, {"remain", 1}, {"transmit", "same"}, {"total", 99}});
}

TEST_P(SameCursor, APageWithRowsWaitsForTheTopAndPagingGoesOnPastTen) {
    const PagedList& list = GetParam();
    const int size = list.name.starts_with("Likes") ? 20 : 10;
    const int pages = Paging::MAX_FRUITLESS_PAGES + 2;
    startOn(list.platform);
    server.hold(list.path);
    list.steps(*this);
    settle();
    for (int n = 1; n <= pages; ++n) {
        ASSERT_EQ(server.count(list.path), n) << "before page " << n;
        server.reply(list.path, fullPage(n, size));
        release(list.path);
        wait(5);
        ASSERT_EQ(server.count(list.path), n) << "page " << n << " was followed at once";
        scroll(-5000);
    }
    EXPECT_EQ(server.count(list.path), pages + 1);
    EXPECT_TRUE(shows(std::to_string(pages) + "页" + std::to_string(size)));
    EXPECT_EQ(server.last(list.path).text("transmit"), "same");
}

INSTANTIATE_TEST_SUITE_P(CommentSheet, SameCursor,
                         testing::Values(COMMENTS, onAndroid(COMMENTS), LIKES, onAndroid(LIKES)), nameOf);

}  // namespace
}  // namespace kovira
