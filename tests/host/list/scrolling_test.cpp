/*
 * Checks that scrolling stays exact in a list that fills just the rows it needs and must estimate
 * the heights of others. Most tests watch the frame of one record across a scroll, a reload or an
 * insertion, since the offset may be corrected while the rows must not jump. The fixture adds logs
 * of reported offsets and scroll ends. Drags and flings are driven by hand, and the scheduler then
 * plays out what follows a release.
 */
#include <algorithm>
#include <utility>

#include "host/list/list_fixture.h"

namespace kovira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListScrolling : public ListFixture {
protected:
    ListScrolling() {
        list.onScroll([this](double offset) { offsets.push_back(offset); }).onScrollEnd([this] { ++scrollEnds; });
    }

    // A negative distance pulls the content down, towards or past the top. The drag is left open,
    // so the test must end it or go on with it.
    void drag(double distance) {
        scrollable().beginDrag();
        scrollable().dragBy(distance);
        stage.layOut();
    }

    void releaseAndWait(double velocity) {
        scrollable().endDrag(velocity);
        stage.scheduler().advance(5);
        EXPECT_FALSE(stage.scheduler().nextDue()) << "A list at rest asks for no frames";
    }

    std::vector<double> offsets;
    int scrollEnds = 0;
};

TEST_F(ListScrolling, TheLastOfUnevenRowsCanBeAskedForBeforeTheFirstLayoutOrStraightAfterAReload) {
    appendUneven(500);
    list.scrollTo(500);
    stage.show(list);
    EXPECT_DOUBLE_EQ(frameOf(500).bottom(), 600);
    // Each row in view was filled once and no other row was, so the end was reached without
    // measuring the rows above.
    EXPECT_EQ(fills, static_cast<int>(idsInView().size()));

    appendUneven(500);
    list.reload();
    list.scrollTo(1000);
    stage.layOut();
    EXPECT_NEAR(frameOf(1000).bottom(), 600, 1e-6);
}

TEST_F(ListScrolling, OpenedAtAThinLastRowItStillScrollsBackByTheDistanceAskedFor) {
    append(20, {300, 80});
    append(1, {300, 1});
    list.scrollTo(21);
    stage.show(list);

    scrollBy(-400);
    // The content is 1601 high and the scroll starts at 1001. Going back by 400 gives 601, which
    // puts row 10 at 720 - 601 = 119. The last row's height of 1 must not stand for those above.
    EXPECT_NEAR(frameOf(10).y, 9 * 80 - (20 * 80 + 1 - 600 - 400), 1e-6);
}

TEST_F(ListScrolling, AnOffsetIsKeptUntilTheFirstLayoutAndHeldToTheContent) {
    append(20);
    list.scrollToOffset(120);
    EXPECT_EQ(list.offset(), 120);
    stage.show(list);
    EXPECT_EQ(frameOf(3).y, -20);

    // 20 rows of 50 leave 1000 - 600 = 400 to scroll. This end is checked after a layout, the
    // start below at once.
    list.scrollToOffset(5000);
    stage.layOut();
    EXPECT_EQ(list.offset(), 400);
    list.scrollToOffset(-40);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(ListScrolling, ARowCanBeBroughtToJustBelowTheStart) {
    appendUneven(500);
    stage.show(list);
    list.scrollTo(300);
    // No layout has run since `scrollTo`, so the two moves must add up although the heights above
    // row 300 are not yet known.
    list.scrollToOffset(list.offset() - 40);
    stage.layOut();
    EXPECT_NEAR(frameOf(300).y, 40, 1e-6);

    list.scrollTo(100, true);
    stage.scheduler().advance(0.1);
    EXPECT_EQ(frameOf(100), Rect());
    stage.scheduler().advance(2);
    EXPECT_NEAR(frameOf(100).y, 0, 1e-6);
    // Scrolls from code, animated or not, report no end.
    EXPECT_EQ(scrollEnds, 0);
}

TEST_F(ListScrolling, RowsNeverJumpWhenEstimatesAreCorrectedInEitherDirection) {
    appendUneven(3000);
    stage.show(list);
    int start = 500;
    for (const ListLayout layout : {ListLayout(TableLayout{3}), ListLayout(GridLayout{3})}) {
        for (const double step : {-170, 170}) {
            list.layout(layout).scrollTo(start += 500);
            stage.layOut();
            for (int i = 0; i < 20; ++i) {
                // A row from the middle is watched so that it is still in view after a step of
                // 170. Out of view, `frameOf` would give an empty frame.
                const int watched = idsInView()[idsInView().size() / 2];
                const double before = frameOf(watched).y;
                scrollBy(step);
                ASSERT_NEAR(frameOf(watched).y, before - step, 1e-6);
            }
        }
    }
}

TEST_F(ListScrolling, AReloadKeepsTheRowsInPlaceAndIsNoScroll) {
    appendUneven(200);
    stage.show(list);
    list.scrollTo(150);
    stage.layOut();
    EXPECT_THAT(std::exchange(offsets, {}), ElementsAre(list.offset()));

    appendUneven(20);
    reload();
    EXPECT_NEAR(frameOf(150).y, 0, 1e-6);

    records.resize(2);
    list.reload();
    // The offset is already held to the two rows left before the layout, and that change is not
    // reported as a scroll either.
    EXPECT_EQ(list.offset(), 0);
    stage.layOut();
    EXPECT_THAT(offsets, IsEmpty());
}

TEST_F(ListScrolling, InsertingAboveKeepsTheRowsInViewStill) {
    appendUneven(20);
    stage.show(list);
    fills = 0;
    prepend(20, 110);
    list.insertRows(1, 20);
    stage.layOut();
    EXPECT_NEAR(frameOf(1).y, 0, 1e-6);
    EXPECT_EQ(list.visibleIndexes().front().row, 21);
    EXPECT_EQ(fills, 0);
    EXPECT_THAT(offsets, IsEmpty());

    scrollBy(-10);
    // Record 0 is the one inserted right above record 1. It is 110 high, so 10 of it show and it
    // starts at -100.
    EXPECT_THAT(frameOf(0), IsFrame(0, -100, 300, 110));
}

TEST_F(ListScrolling, ReloadingAndMovingOnByTheNewRowsKeepsTheRowsInViewStill) {
    appendUneven(20);
    stage.show(list);
    for (const bool heightsAreGiven : {false, true}) {
        if (heightsAreGiven) list.rowHeight([this](int row) { return records[row - 1].size.height; });
        reload();
        // Each pass adds 20 rows on top, so record 1 is row 1 in the first pass and row 21 in the
        // second. The prepended ids repeat, but just record 1 is looked up.
        list.scrollTo(static_cast<int>(records.size()) - 19);
        stage.layOut();
        scrollBy(7);

        prepend(5, 110);
        prepend(15, 80);
        list.reload();
        list.scrollToOffset(list.offset() + 5 * 110 + 15 * 80);
        stage.layOut();
        EXPECT_NEAR(frameOf(1).y, -7, 1e-6);
    }
}

TEST_F(ListScrolling, ARowThatGrowsAsRowsArriveBeforeItLeavesThoseAfterItStill) {
    appendUneven(20);
    stage.show(list);
    const double place = frameOf(2).y;

    records.front().size.height += 30;
    prepend(5, 80);
    list.reload();
    // The caller allows for the five new rows, not for the 30 that record 1 grew by. Record 2 must
    // stay at 20, so record 1, now 50 high, starts at -30.
    list.scrollToOffset(5 * 80);
    stage.layOut();
    EXPECT_NEAR(frameOf(2).y, place, 1e-6);
    EXPECT_NEAR(frameOf(1).y, -30, 1e-6);
}

TEST_F(ListScrolling, APullPastTheTopIsNegativeResistsAndSpringsBackEvenWithShortContent) {
    append(1);
    int dragsBegun = 0;
    stage.show(list.onDragBegin([&] { ++dragsBegun; }));
    drag(-300);
    EXPECT_LT(offsets.back(), -100);
    EXPECT_GT(offsets.back(), -200);
    EXPECT_EQ(frameOf(1).y, -offsets.back());

    // A reload in mid-drag must not lose how far the finger has pulled, or the way back would not
    // end at 0.
    reload();
    scrollable().dragBy(300);
    EXPECT_NEAR(list.offset(), 0, 1e-6) << "The way back is the way out";
    scrollable().dragBy(-100);
    EXPECT_EQ(scrollEnds, 0);

    releaseAndWait(0);
    EXPECT_EQ(offsets.back(), 0);
    EXPECT_EQ(dragsBegun, 1);
    EXPECT_EQ(scrollEnds, 1);
}

TEST_F(ListScrolling, AFlingCoastsOnAndItsBounceIsTooSmallToCloseAPage) {
    append(100);
    stage.show(list);
    drag(100);
    scrollable().endDrag(2000);
    stage.scheduler().advance(0.2);
    EXPECT_TRUE(scrollable().isCoasting());
    stage.scheduler().advance(5);
    // The drag gives 100 and the fling about 1000 more.
    EXPECT_NEAR(list.offset(), 1100, 10);

    drag(-100);
    releaseAndWait(-20000);
    EXPECT_LT(std::ranges::min(offsets), 0);
    EXPECT_GT(std::ranges::min(offsets), -70);
    EXPECT_EQ(list.offset(), 0);
    // One end for each fling: the bounce at the top does not add another.
    EXPECT_EQ(scrollEnds, 2);
}

TEST_F(ListScrolling, AListThatIsDestroyedWhileItCoastsLeavesNothingBehind) {
    append(100);
    stage.show(list);
    drag(100);
    scrollable().endDrag(2000);
    list.removeFromParent();
    // The scroll still has frames to come when the list goes, so the scheduler must not be left
    // with a call into it.
    list = List();
    stage.scheduler().advance(0.1);
    EXPECT_FALSE(stage.scheduler().nextDue());
}

}  // namespace
}  // namespace kovira
