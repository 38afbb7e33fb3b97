// The activities' paged lists: the scratchers of a scratch card's prize, and the posts that may enter the contest.

#include <optional>

#include "pages/common/paging.h"
#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

constexpr const char* FIRST_SCRATCHER = "第一页的开奖人";
constexpr const char* LAST_SCRATCHER = "最后一页的开奖人";
constexpr const char* FIRST_POST = "first-page-post.jpg";
constexpr const char* LAST_POST = "last-page-post.jpg";

/// Three scratchers, the first of them the page's own; an empty page hands back the cursor it was sent.
Map scratchers(Page page, const Map& params) {
    Array rows;
    if (page != Page::Empty) {
        const std::string prefix = page == Page::First ? "一" : "末";
        rows.add(Map{{"user", Map{{"name", page == Page::First ? FIRST_SCRATCHER : LAST_SCRATCHER}}}});
        for (const char* n : {"2", "3"}) {
            rows.add(Map{{"user", Map{{"name", prefix + n}}}, {"timeDesc", "刚刚"}});
        }
    }
    const std::string transmit = page == Page::Empty ? params.text("transmit") : params.text("transmit") + "+";
    return ok(Map{{"userLists", rows}, {"remain", page == Page::Last ? 0 : 1}, {"transmit", transmit}});
}

/// Three posts, the first of them the page's own. The page number moves on by itself, so an empty page is one
/// without posts.
Map posts(Page page, const Map& params) {
    Array list;
    if (page != Page::Empty) {
        const std::string prefix = page == Page::First ? "first" : "last";
        list.add(Map{{"source", Map{{"id", prefix}, {"imgSmall", page == Page::First ? FIRST_POST : LAST_POST}}}});
        for (const char* n : {"2", "3"}) {
            list.add(Map{{"source", Map{{"id", prefix + n}, {"imgSmall", prefix + n + ".jpg"}}}});
        }
    }
    return ok(Map{{"list", list},
                  {"remain", page == Page::Last ? 0 : 1},
                  {"nextPageParams", params.text("nextPageParams") + "+"}});
}

/// A whole page of twenty scratchers that says more remain: without a cursor, or with the same one each time. The list
/// sends back only the cursor it was given.
Map wholeScratchers(PagedList::Cursor cursor, const Map& params) {
    const bool same = cursor == PagedList::Cursor::Same;
    const std::string sent = params.text("transmit");
    EXPECT_TRUE(sent.empty() || (same && sent == "T1")) << sent;
    Array rows;
    for (int number = 1; number <= 20; ++number) {
        rows.add(Map{{"user", Map{{"name", "开奖人" + std::to_string(number)}}}, {"timeDesc", "刚刚"}});
    }
    Map page{{"userLists", rows}, {"remain", 1}};
    if (same) page.put("transmit", "T1");
    return ok(page);
}

Story::Steps openingScratchers() {
    return [](Story& story) {
        story.open("scrapingactivity/awardIndexNuv", {.extraInitMap = {{"guagualeId", "card-u2"}, {"position", 1}}});
    };
}

const PagedList SCRATCHERS{.name = "Scratchers",
                           .path = "/ext2/kovira/guaguale/activity/scratchList",
                           .steps = openingScratchers(),
                           .reply = scratchers,
                           .firstRow = FIRST_SCRATCHER,
                           .lastRow = LAST_SCRATCHER,
                           .wholePage = wholeScratchers,
                           .wholePagesAtOpen = 1};

INSTANTIATE_TEST_SUITE_P(ScratchCards, PagedLists, testing::Values(SCRATCHERS, onAndroid(SCRATCHERS)), nameOf);

const PagedList POSTS{.name = "Posts",
                      .path = "/ext2/kovira/feed/hisList",
                      .steps = opening("contributepage/contributeIndexNuv"),
                      .reply = posts,
                      .firstRow = FIRST_POST,
                      .lastRow = LAST_POST};

INSTANTIATE_TEST_SUITE_P(Contest, PagedLists, testing::Values(POSTS, onAndroid(POSTS)), nameOf);

/// A server of the contest's posts, which the page asks by page number: it may hand back no cursor, or the same one
/// each time.
struct NumberedPages {
    std::string name;
    std::optional<std::string> cursor;
    Platform platform = Platform::IOS;

    friend void PrintTo(const NumberedPages& row, std::ostream* out) { *out << row.name; }
};

class PostsByNumber : public Story, public testing::WithParamInterface<NumberedPages> {};

TEST_P(PostsByNumber, AskOnlyAsTheGridScrollsAndGoOnPastTenPages) {
    const NumberedPages& row = GetParam();
    constexpr int PAGE_SIZE = 20;
    startOn(row.platform, {320, 568});
    server.hold(POSTS.path);
    open("contributepage/contributeIndexNuv");
    settle();
    for (int page = 0; page <= Paging::MAX_FRUITLESS_PAGES; ++page) {
        ASSERT_EQ(server.count(POSTS.path), page + 1);
        const Map asked = server.requests(POSTS.path).back();
        EXPECT_EQ(asked.integer("page", -1), page);
        EXPECT_EQ(asked.text("nextPageParams", "-"), page == 0 ? "" : row.cursor.value_or(""));

        Array list;
        for (int post = 1; post <= PAGE_SIZE; ++post) {
            const std::string id = std::to_string(page) + "-" + std::to_string(post);
            list.add(Map{{"source", Map{{"id", id}, {"imgSmall", id + ".jpg"}}}});
        }
        Map data{{"list", list}, {"remain", 1}};
        if (row.cursor) data.put("nextPageParams", *row.cursor);
        server.reply(POSTS.path, ok(data));
        release(POSTS.path);
        wait(1);
        // A page with posts is followed only once its last cells come into view.
        EXPECT_EQ(server.count(POSTS.path), page + 1);
        scroll(100000);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Contest, PostsByNumber,
    testing::Values(NumberedPages{.name = "WithoutACursor"}, NumberedPages{.name = "WithTheSameCursor", .cursor = "N1"},
                    NumberedPages{.name = "WithoutACursorAndroid", .platform = Platform::Android},
                    NumberedPages{.name = "WithTheSameCursorAndroid", .cursor = "N1", .platform = Platform::Android}),
    [](const testing::TestParamInfo<NumberedPages>& row) { return row.param.name; });

}  // namespace
}  // namespace kovira
