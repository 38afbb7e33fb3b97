/*
 * Checks how a list fills, reuses, measures and reports its cells. Rows come from the fixture's
 * records, and a test changes these, tells the list, and looks at the result after a layout. Rows
 * count from 1, so row n shows record n - 1. The parameterized part changes the list from inside
 * its own callbacks and then compares all visible rows with the records.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "host/list/list_fixture.h"

namespace kovira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ListCells = ListFixture;

TEST_F(ListCells, OnlyRowsInViewAreFilledAndTheirCellsAreReused) {
    append(10000, {300, 200});
    stage.show(list);
    EXPECT_THAT(idsInView(), ElementsAre(1, 2, 3));
    EXPECT_EQ(cellsMade, 3);

    // A hundred steps of 20 move 2000, or ten rows. Between two row edges parts of four rows show,
    // hence the fourth cell. Each of the 13 rows seen is filled just once.
    for (int step = 0; step < 100; ++step) {
        scrollBy(20);
    }
    EXPECT_THAT(idsInView(), ElementsAre(11, 12, 13));
    // A cell that waits for reuse is no longer a child of the list.
    EXPECT_EQ(list.node().children().size(), 3U);
    EXPECT_EQ(fills, 13);
    EXPECT_EQ(cellsMade, 4);
}

class OtherRow : public Row {
public:
    void init(Cell cell) {
        cell.height(30).onTap([this] { ++taps; });
    }

    int taps = 0;
};

TEST_F(ListCells, AReuseIdChoosesTheRowClassAndAnUnknownOneGivesAnEmptyCell) {
    append(3);
    std::vector<std::string> ids{"other", "unknown", "box"};
    // The ids are captured by reference, so assigning new ones below changes the choice at the
    // next reload.
    list.reuseId([&](int row) { return ids[row - 1]; }).cell<OtherRow>("other", [](OtherRow&, int) {});
    stage.show(list);
    // Row 1 is 30 high and the unknown row 2 takes no height, so row 3 starts at 30.
    EXPECT_THAT(frameOf(3), IsFrame(0, 30, 300, 50));
    EXPECT_EQ(list.rowAt<Row>({1, 2}), nullptr);

    ids = {"box", "box", "other"};
    reload();
    EXPECT_THAT(idsInView(), ElementsAre(1, 2));
    EXPECT_NE(list.rowAt<OtherRow>({1, 3}), nullptr);
}

TEST_F(ListCells, TheCountIsTakenAtReloadAndAFillThatRaisesEndsOnlyItself) {
    append(14);
    stage.show(list);
    // The list still counts 14 rows, so filling the last one raises an error. The row keeps its
    // place all the same.
    records.pop_back();
    scrollBy(1000);
    EXPECT_EQ(list.visibleIndexes().back().row, 14);
    EXPECT_EQ(stage.errors().size(), 1U);

    reload();
    // Now 13 rows make 650 in a view of 600, so the offset falls back to 50 and row 13 moves from
    // 600 to 550.
    EXPECT_THAT(frameOf(13), IsFrame(0, 550, 300, 50));
}

TEST_F(ListCells, ARowIsMeasuredAgainWhenItIsReloadedOrItsContentChanges) {
    append(3);
    stage.show(list);
    fills = 0;
    records[0].size.height = 80;
    list.reloadRow(1);
    // There is no row 4, and asking for it must do no harm.
    list.reloadRow(4);
    stage.layOut();
    EXPECT_EQ(frameOf(3).y, 130);

    list.rowAt<BoxRow>({1, 2})->box.height(10);
    stage.layOut();
    // The rows above are now 80 and 10 high. A changed view is only measured again, so the one
    // fill is that of the reloaded row.
    EXPECT_EQ(frameOf(3).y, 90);
    EXPECT_EQ(fills, 1);
}

TEST_F(ListCells, TouchesReportTheRowThatTheCellShowsNowUnlessItHasItsOwnHandler) {
    append(100);
    list.reuseId([](int row) { return row == 1 ? "other" : "box"; }).cell<OtherRow>("other", [](OtherRow&, int) {});
    stage.show(list);
    // Without a handler a box row takes no touches, so they can go to what lies behind.
    EXPECT_EQ(tapTargetAt(stage.root().node(), {10, 100}), nullptr);

    std::vector<int> reports;
    list.onSelect([&](int row) { reports.push_back(row); }).onRowLongPress([&](int row) { reports.push_back(-row); });
    stage.layOut();
    stage.tap({10, 10});
    // The tap went to the row's own handler, and the list's onSelect stays silent, as the reports
    // show below.
    EXPECT_EQ(list.rowAt<OtherRow>({1, 1})->taps, 1);

    // This counts in rows: row 50 comes to the top, so y = 60 falls on row 51.
    list.scrollTo(50);
    stage.layOut();
    stage.tap({10, 60});
    stage.finger().press(stage.root().node(), {10, 10});
    // Holding for a second makes a long press, and the release after it must not select as well.
    stage.scheduler().advance(1);
    stage.finger().release({10, 10});
    EXPECT_THAT(reports, ElementsAre(51, -50));
}

TEST_F(ListCells, AppearingIsToldInTheLayoutAfterEachReloadAndPairsWithDisappearing) {
    append(4, {300, 300});
    std::vector<int> reports;
    list.onWillAppear([&](Index index) { reports.push_back(list.rowAt<BoxRow>(index)->id); });
    list.onDidDisappear([&](Index index) { reports.push_back(-list.rowAt<BoxRow>(index)->id); });
    stage.show(list);
    scrollBy(300);
    // Two rows of 300 fill the view. Scrolling by 300 first tells that row 1 went and then that
    // row 3 came.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(1, 2, -1, 3));

    list.reload();
    EXPECT_THAT(reports, IsEmpty());
    stage.layOut();
    // Rows that stay in view are told too: a reload ends their old appearance and begins a new
    // one.
    EXPECT_THAT(reports, ElementsAre(-2, -3, 2, 3));
}

TEST_F(ListCells, AGoneListReportsNothingUntilItIsBack) {
    append(2);
    std::vector<int> appeared;
    stage.show(list.gone().onWillAppear([&](int row) { appeared.push_back(row); }));
    // The list gets a layout while it is gone, and even then no row appears.
    reload();
    EXPECT_THAT(appeared, IsEmpty());

    list.gone(false);
    stage.layOut();
    EXPECT_THAT(appeared, ElementsAre(1, 2));
}

/// Each thing that a page may do to its list, from each callback.
class MeddlingPage : public ListFixture, public testing::WithParamInterface<std::tuple<std::string, std::string>> {
protected:
    void meddleIn(const std::string& callback) {
        // The name is compared first, so other callbacks leave the page armed. Disarming before
        // the action keeps it to one run, even where the action calls the same callback again.
        if (callback != std::get<0>(GetParam()) || !std::exchange(isArmed, false)) return;
        const std::string& action = std::get<1>(GetParam());
        if (action == "shrink") {
            // The records change before the list is told, as callbacks read them for the rows that
            // the list then asks for.
            records.resize(3);
            list.reload();
        } else if (action == "insert") {
            prepend(5, 50);
            list.insertRows(1, 5);
        } else if (action == "scroll") {
            list.scrollTo(80);
        } else {
            list.removeFromParent();
        }
    }

    bool isArmed = false;
};

TEST_P(MeddlingPage, LeavesTheListTrueToItsRecords) {
    append(100);
    afterFill = [this](int) { meddleIn("fill"); };
    // The comma runs the action first and then still returns an id for the row.
    list.reuseId([this](int) { return meddleIn("reuseId"), "box"; })
        .spanSize([this](int) { return meddleIn("spanSize"), 1; })
        .onWillAppear([this](int) { meddleIn("willAppear"); })
        .onDidDisappear([this](int) { meddleIn("didDisappear"); })
        .onScroll([this](double) { meddleIn("scroll"); })
        .onSelect([this](int) { meddleIn("select"); });
    stage.show(list);

    // Armed only now, so that the list is first shown undisturbed.
    isArmed = true;
    scrollBy(200);
    stage.tap({10, 10});
    // Callbacks that neither the scroll nor the tap reached get their chance here, and the check
    // below proves that the action ran.
    if (isArmed) reload();
    ASSERT_FALSE(isArmed);
    // Puts the list back if the action removed it, and lays it out again.
    stage.show(list);

    // Twelve rows of 50 fill the 600 of the screen, but after shrinking only three are left.
    ASSERT_EQ(list.visibleIndexes().size(), std::min<std::size_t>(12, records.size()));
    double y = 0;
    for (const Index index : list.visibleIndexes()) {
        // The frame is looked up by the record's id, so a cell still showing an old record fails
        // even if its place is right.
        EXPECT_THAT(frameOf(records.at(index.row - 1).id), IsFrame(0, y, 300, 50));
        y += 50;
    }
}

// Seven callbacks with four actions each make 28 tests, named like fill_shrink.
INSTANTIATE_TEST_SUITE_P(ListCells, MeddlingPage,
                         testing::Combine(testing::Values("fill", "reuseId", "spanSize", "willAppear", "didDisappear",
                                                          "scroll", "select"),
                                          testing::Values("shrink", "insert", "scroll", "remove")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

}  // namespace
}  // namespace kovira
