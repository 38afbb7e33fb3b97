// The activities' paged lists: the scratchers of a scratch card's prize, and the posts that may enter the contest.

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

/// A whole page of twenty scratchers that says more remain.
Map wholeScratchers(PagedList::Cursor cursor, int /*number*/, const Map& /*params*/) {
    Array rows;
    for (int number = 1; number <= 20; ++number) {
        rows.add(Map{{"user", Map{{"name", "开奖人" + std::to_string(number)}}}, {"timeDesc", "刚刚"}});
    }
    return ok(Map{{"userLists", rows}, {"remain", 1}}.putAll(wholeCursor(cursor, "transmit")));
}

/// Twenty posts that say more remain.
Map wholePosts(PagedList::Cursor cursor, int number, const Map& /*params*/) {
    Array list;
    for (int post = 1; post <= 20; ++post) {
        const std::string id = std::to_string(number) + "-" + std::to_string(post);
        list.add(Map{{"source", Map{{"id", id}, {"imgSmall", id + ".jpg"}}}});
    }
    return ok(Map{{"list", list}, {"remain", 1}}.putAll(wholeCursor(cursor, "nextPageParams")));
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
                           .cursorKey = "transmit"};

INSTANTIATE_TEST_SUITE_P(ScratchCards, PagedLists, testing::Values(SCRATCHERS, onAndroid(SCRATCHERS)), nameOf);

const PagedList POSTS{.name = "Posts",
                      .path = "/ext2/kovira/feed/hisList",
                      .steps = opening("contributepage/contributeIndexNuv"),
                      .reply = posts,
                      .firstRow = FIRST_POST,
                      .lastRow = LAST_POST,
                      .wholePage = wholePosts,
                      .cursorKey = "nextPageParams",
                      .pageKey = "page"};

INSTANTIATE_TEST_SUITE_P(Contest, PagedLists, testing::Values(POSTS, onAndroid(POSTS)), nameOf);

}  // namespace
}  // namespace kovira
