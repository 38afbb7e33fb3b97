// Every paged list, through the real page and a scripted server: an empty page that says more remain is followed at
// once by the next, a server that always says more is asked a bounded number of times, then left alone, and pages
// that bring rows are asked for only as the list scrolls, however many, whatever their cursor.

#include "whole/paging.h"

#include "pages/common/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

/// Answers the oldest waiting request to the path with the page, and lets the page hear it.
void answer(Story& story, const PagedList& list, Page page) {
    const std::vector<Map> asked = story.server.requests(list.path);
    ASSERT_FALSE(asked.empty());
    story.server.reply(list.path, list.reply(page, asked.back()));
    story.release(list.path);
}

/// Answers each request to the held path beyond the first `answered` with a whole page to its own parameters, until
/// no more come. The first request sends no cursor, and each later one the cursor of the whole pages, if any.
void answerAll(Story& story, const PagedList& list, PagedList::Cursor cursor, int& answered) {
    for (; answered < story.server.count(list.path); ++answered) {
        const Map params = story.server.requests(list.path).at(answered);
        if (!list.cursorKey.empty()) {
            const bool same = cursor == PagedList::Cursor::Same && answered > 0;
            EXPECT_EQ(params.text(list.cursorKey), same ? PagedList::SAME_CURSOR : "") << "request " << answered + 1;
        }
        story.server.reply(list.path, list.wholePage(cursor, answered + 1, params));
        story.release(list.path);
    }
}

/// The page number that a request carries under `key`, as a number or as a text.
std::string pageNumberOf(const Map& params, const std::string& key) {
    return params.text(key, std::to_string(params.integer(key, -1)));
}

}  // namespace

TEST_P(PagedLists, AnEmptyPageThatSaysMoreIsFollowedAtOnce) {
    const PagedList& list = GetParam();
    startOn(list.platform);
    server.hold(list.path);
    list.steps(*this);
    settle();
    ASSERT_EQ(server.count(list.path), 1) << "the list did not ask for its first page";

    answer(*this, list, Page::First);
    EXPECT_TRUE(shows(list.firstRow));
    // A short first page asks for the next as its last row appears.
    ASSERT_EQ(server.count(list.path), 2);
    answer(*this, list, Page::Empty);
    ASSERT_EQ(server.count(list.path), 3) << "the list stalled after a page that added nothing";
    answer(*this, list, Page::Last);

    EXPECT_EQ(server.count(list.path), 3);
    if (list.olderAbove) {
        scroll(-10000);
    } else {
        scrollTo(list.lastRow);
    }
    EXPECT_TRUE(shows(list.lastRow));
    wait(5);
    EXPECT_EQ(server.count(list.path), 3) << "the list asked on after its last page";
}

TEST_P(PagedLists, AServerThatAlwaysSaysMoreIsAskedABoundedNumberOfTimes) {
    const PagedList& list = GetParam();
    startOn(list.platform);
    server.hold(list.path);
    list.steps(*this);
    settle();
    answer(*this, list, Page::First);

    // Every later page is empty and says more remain.
    server.reply(list.path, list.reply(Page::Empty, server.requests(list.path).back()));
    server.unhold(list.path);
    release(list.path);
    wait(5);
    const int asked = server.count(list.path);
    EXPECT_GE(asked, 1 + Paging::MAX_FRUITLESS_PAGES);
    EXPECT_LE(asked, 2 + Paging::MAX_FRUITLESS_PAGES);

    scroll(10000);
    scroll(-10000);
    wait(5);
    EXPECT_EQ(server.count(list.path), asked) << "the list went on asking";
}

TEST_P(PagedLists, WholePagesWithoutANewCursorWaitForTheScrollAndGoOnPastTen) {
    const PagedList& list = GetParam();
    for (const PagedList::Cursor cursor : {PagedList::Cursor::None, PagedList::Cursor::Same}) {
        SCOPED_TRACE(cursor == PagedList::Cursor::None ? "without a cursor" : "with the same cursor each time");
        startOn(list.platform);
        server.hold(list.path);
        list.steps(*this);
        settle();
        int answered = 0;
        answerAll(*this, list, cursor, answered);
        wait(5);
        ASSERT_EQ(server.count(list.path), list.wholePagesAtOpen) << "asked at open beyond the trigger";

        // Each scroll to the end asks again, for no more pages than the open did: pages with rows are not followed at
        // once.
        constexpr int PAGES = Paging::MAX_FRUITLESS_PAGES + 2;
        while (server.count(list.path) < PAGES) {
            const int before = server.count(list.path);
            scroll(list.olderAbove ? -10000 : 10000);
            answerAll(*this, list, cursor, answered);
            wait(5);
            ASSERT_GT(server.count(list.path), before) << "paging stopped after page " << before;
            ASSERT_LE(server.count(list.path), before + list.wholePagesAtOpen)
                << "followed at once after page " << before;
        }

        const std::vector<Map> asked = server.requests(list.path);
        if (!list.pageKey.empty()) {
            std::vector<std::string> sent;
            std::vector<std::string> numbers;
            for (const Map& params : asked) {
                sent.push_back(pageNumberOf(params, list.pageKey));
                numbers.push_back(std::to_string(list.firstPage + std::ssize(numbers)));
            }
            EXPECT_EQ(sent, numbers) << "the page numbers sent";
        }
        if (list.wholeRow) {
            scroll(list.olderAbove ? -10000 : 10000);
            EXPECT_TRUE(shows(list.wholeRow(answered))) << "the rows of the last page are missing";
        }
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PagedLists);

}  // namespace kovira
