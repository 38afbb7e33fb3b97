/*
 * Checks how a pager turns, fills and reports its pages, with time moved by hand through the
 * stage's scheduler. The fixture logs each fill in `filled` and each reported move in `selected`,
 * so a test can compare whole histories, order and repeats included. A scheduler with nothing due
 * at the end shows that no animation or timer is left running.
 */
#include "host/list/pager.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/support/test_stage.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PageRow : public Row {
public:
    void init(Cell cell) { cell.add(content.fillParent()); }

    View content;
};

class PagerTest : public testing::Test {
protected:
    PagerTest() {
        pager.fillParent().pageCount([this] { return count; });
        pager.onPageSelected([this](int page) { selected.push_back(page); });
        pager.cell<PageRow>("page", [this](PageRow& row, int page) {
            filled.push_back(page);
            lastFilled = row.content;
        });
    }

    Scrollable& scrollable() { return *pager.node().scrollable(); }

    // A positive distance or velocity heads for the next page. The layout between drag and release
    // fills a page that the drag uncovers, and the second that follows lets the turn settle.
    void swipe(double distance, double velocity) {
        scrollable().beginDrag();
        scrollable().dragBy(distance);
        stage.layOut();
        scrollable().endDrag(velocity);
        stage.scheduler().advance(1);
    }

    TestStage stage;
    Pager pager;
    int count = 3;
    std::vector<int> filled;
    std::vector<int> selected;
    View lastFilled;
};

TEST_F(PagerTest, MakesOnlyThePagesThatComeIntoViewAndReportsMovesFromCode) {
    pager.scrollToPage(2, false);
    stage.show(pager);
    EXPECT_THAT(filled, ElementsAre(2));
    EXPECT_EQ(lastFilled.laidOutSize(), (Size{300, 600}));

    pager.scrollToPage(2, true);
    // Page 9 is held to the last, 3. Asking for page 2 again reports nothing, so `selected` has 2
    // just once.
    pager.scrollToPage(9, true);
    stage.scheduler().advance(0.05);
    EXPECT_GT(lastFilled.toWindow().x, 0);
    stage.scheduler().advance(1);
    EXPECT_EQ(lastFilled.toWindow().x, 0);
    EXPECT_THAT(filled, ElementsAre(2, 3));
    EXPECT_THAT(selected, ElementsAre(2, 3));
    EXPECT_EQ(pager.node().children().size(), 1U);
    EXPECT_FALSE(stage.scheduler().nextDue());
}

TEST_F(PagerTest, ASwipeTurnsThePageIfItIsLongOrFastButNotPastAnEnd) {
    stage.show(pager);
    // A third of the width without speed falls back, and page 1 has none before it, so neither
    // swipe is reported.
    swipe(100, 0);
    swipe(-200, -1000);
    EXPECT_THAT(selected, IsEmpty());

    swipe(200, 0);
    // Only 20 of 300, but fast enough to turn. The next swipe finds no page after 3.
    swipe(20, 1000);
    swipe(200, 1000);
    swipe(-20, -1000);
    EXPECT_THAT(selected, ElementsAre(2, 3, 2));

    pager.swipes(false);
    EXPECT_FALSE(scrollable().scrollsAlong(Axis::Horizontal));
}

TEST_F(PagerTest, LoopsBothWaysAndAdvancesByItselfExceptUnderAFinger) {
    stage.show(pager.loops(true));
    swipe(-200, 0);
    pager.autoAdvance(3);
    // Moves fall due after 3 and 6 seconds: from 3 round to 1, then to 2. Page 1 is filled again
    // because it had left the view.
    stage.scheduler().advance(7);
    EXPECT_THAT(selected, ElementsAre(3, 1, 2));
    EXPECT_THAT(filled, ElementsAre(1, 3, 1, 2));

    scrollable().beginDrag();
    stage.scheduler().advance(10);
    scrollable().endDrag(0);
    pager.autoAdvance(0);
    stage.scheduler().advance(10);
    EXPECT_EQ(pager.currentPage(), 2);
    EXPECT_FALSE(stage.scheduler().nextDue());
}

TEST_F(PagerTest, AReloadRefillsAndStaysWithinTheNewCount) {
    stage.show(pager.loops(true).autoAdvance(3));
    pager.scrollToPage(3, false);
    // There is no layout between the jump to page 3 and the reload, so page 3 is reported but
    // never filled.
    count = 2;
    pager.reload();
    stage.layOut();
    EXPECT_THAT(filled, ElementsAre(1, 2));
    EXPECT_THAT(selected, ElementsAre(3, 2));

    count = 0;
    pager.reload();
    stage.scheduler().advance(10);
    EXPECT_THAT(pager.node().children(), IsEmpty());
    EXPECT_FALSE(stage.scheduler().nextDue());
}

TEST_F(PagerTest, StopsAdvancingWhenThePageRemovesItOnAMove) {
    stage.show(pager.loops(true).autoAdvance(3).onPageSelected([this](int) { pager.removeFromParent(); }));
    // Ten seconds would leave time for moves at 3, 6 and 9, but the first one removes the pager
    // from within its own callback.
    stage.scheduler().advance(10);
    EXPECT_EQ(pager.currentPage(), 2);
    EXPECT_FALSE(stage.scheduler().nextDue());

    stage.show(pager);
    EXPECT_THAT(filled, ElementsAre(1, 2));
}

}  // namespace
}  // namespace kovira
