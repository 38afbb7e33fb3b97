// The comment sheet's two lists. Both open at their end and put earlier pages on top.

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

/// The text of every row of the whole page of that number.
std::string wholeRow(int number) {
    return "第" + std::to_string(number) + "页的一条";
}

/// A whole page of `size` rows, each a comment and a like at once.
std::function<Map(PagedList::Cursor, int, const Map&)> wholePages(int size) {
    return [size](PagedList::Cursor cursor, int number, const Map& /*params*/) {
        Array list;
        for (int i = 1; i <= size; ++i) {
            const std::string id = std::to_string(number) + "-" + std::to_string(i);
            list.add(Map{{"commentId", id},
                         {"content", wholeRow(number)},
                         {"user", Map{{"userId", "u9"}, {"name", wholeRow(number)}}}});
        }
        return ok(Map{{"list", list}, {"remain", 1}, {"total", 99}}.putAll(wholeCursor(cursor, "transmit")));
    };
}

const PagedList COMMENTS{.name = "Comments",
                         .path = "/ext2/kovira/feed/comment/list",
                         .steps = openingSheet({}),
                         .reply = reply,
                         .firstRow = FIRST_ROW,
                         .lastRow = LAST_ROW,
                         .olderAbove = true,
                         .wholePage = wholePages(10),
                         .cursorKey = "transmit",
                         .wholeRow = wholeRow};
const PagedList LIKES{.name = "Likes",
                      .path = "/ext2/kovira/feed/like/listV3",
                      .steps = openingSheet({{"gotolikeTab", 1}}),
                      .reply = reply,
                      .firstRow = FIRST_ROW,
                      .lastRow = LAST_ROW,
                      .olderAbove = true,
                      .wholePage = wholePages(20),
                      .cursorKey = "transmit",
                      .wholeRow = wholeRow};

INSTANTIATE_TEST_SUITE_P(CommentSheet, PagedLists,
                         testing::Values(COMMENTS, onAndroid(COMMENTS), LIKES, onAndroid(LIKES)), nameOf);

}  // namespace
}  // namespace kovira
