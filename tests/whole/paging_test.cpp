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
/// no more come.
void answerAll(Story& story, const PagedList& list, PagedList::Cursor cursor, int& answered) {
    for (; answered < story.server.count(list.path); ++answered) {
        story.server.reply(list.path, list.wholePage(cursor, story.server.requests(list.path).at(answered)));
        story.release(list.path);
    }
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
    if (!list.wholePage) GTEST_SKIP() << "the table gives this list no whole pages";
    for (const PagedList::Cursor cursor : {PagedList::Cursor::None, PagedList::Cursor::Same}) {
        startOn(list.platform);
        server.hold(list.path);
        list.steps(*this);
        settle();
        int answered = 0;
        answerAll(*this, list, cursor, answered);
        wait(5);
        EXPECT_EQ(server.count(list.path), list.wholePagesAtOpen) << "asked at open beyond the trigger";

        constexpr int PAGES = Paging::MAX_FRUITLESS_PAGES + 2;
        for (int scrolls = 0; scrolls < 3 * PAGES && server.count(list.path) < PAGES; ++scrolls) {
            scroll(list.olderAbove ? -10000 : 10000);
            answerAll(*this, list, cursor, answered);
        }
        EXPECT_GE(server.count(list.path), PAGES) << "paging stopped while the server said more remain";
    }
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PagedLists);

}  // namespace kovira
