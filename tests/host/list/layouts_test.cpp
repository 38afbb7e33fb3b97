/*
 * Checks where the list's layouts put their cells, as frames in a list that normally fills a stage
 * of 300 by 600. A test appends records, picks a layout and shows the list, whose boxes the
 * fixture sizes from the records as rows are filled. Scrolling and reloading go through fixture
 * helpers that lay the stage out again, so the frames read next are current.
 */
#include "host/list/list_fixture.h"

namespace kovira {
namespace {

using testing::ElementsAre;

using ListLayouts = ListFixture;

TEST_F(ListLayouts, RowsSizeThemselvesWithTheirMarginsInsideInsetsThatScroll) {
    append(20, {100, 50});
    // A box 50 high with margins of 4 and 6 makes a cell of 60, and `frameOf` measures the cell,
    // not the box.
    afterFill = [this](int row) { list.rowAt<BoxRow>({1, row})->box.margins(4, 0, 6, 0); };
    stage.show(list.layout(TableLayout{10}).padding(30, 5, 40, 15));
    EXPECT_THAT(frameOf(1), IsFrame(15, 30, 280, 60));
    EXPECT_THAT(frameOf(2), IsFrame(15, 100, 280, 60));

    scrollBy(80);
    EXPECT_THAT(frameOf(1), IsFrame(15, -50, 280, 60));
    // The content is 30 + 20 * 60 + 19 * 10 + 40 = 1460 high, so the scroll stops at 860 and row
    // 20 moves from 1360 to 500.
    scrollBy(10000);
    EXPECT_THAT(frameOf(20), IsFrame(15, 500, 280, 60));
}

TEST_F(ListLayouts, GridCellsGetTheirSpansAndALineIsAsHighAsItsHighestCell) {
    append(1, {10, 40});
    append(1, {10, 70});
    append(3, {10, 40});
    list.layout(GridLayout{.spans = 3, .itemSpacing = 15, .lineSpacing = 5});
    // A span is (300 - 2 * 15) / 3 = 90 wide. Row 3 needs two spans where one is left, so it
    // starts the next line at 70 + 5, 2 * 90 + 15 = 195 wide. The 9 spans of row 5 are held to 3.
    stage.show(list.spanSize([](int row) { return row == 3 ? 2 : row == 5 ? 9 : 1; }));

    EXPECT_THAT(frameOf(2), IsFrame(105, 0, 90, 70));
    EXPECT_THAT(frameOf(3), IsFrame(0, 75, 195, 40));
    EXPECT_THAT(frameOf(4), IsFrame(210, 75, 90, 40));
    EXPECT_THAT(frameOf(5), IsFrame(0, 120, 300, 40));
}

TEST_F(ListLayouts, EachSectionStartsALineAndEmptyOnesAreSkipped) {
    append(2);
    // Row numbers restart in each section, so two records serve both filled sections.
    list.layout(GridLayout{3}).sections(3, [](int section) { return section == 2 ? 0 : 2; });
    stage.show(list);
    EXPECT_THAT(list.visibleIndexes(), ElementsAre(Index{1, 1}, Index{1, 2}, Index{3, 1}, Index{3, 2}));
    EXPECT_EQ(list.rowAt<BoxRow>({3, 1})->box.toWindow(), (Point{0, 50}));
}

TEST_F(ListLayouts, AFlowKeepsExactFitsOnTheirLineAndGivesAWiderCellItsOwn) {
    // Seven of these are wider than 300 by about 7e-12, which must count as rounding and not wrap
    // the seventh.
    constexpr double SEVENTH = 300.0 / 7 + 1e-12;
    append(8, {SEVENTH, 20});
    append(1, {320, 30});
    append(1, {10, 20});
    stage.show(list.layout(FlowLayout()));

    for (const bool sizesAreGiven : {false, true}) {
        if (sizesAreGiven) list.cellSize([this](int row) { return records[row - 1].size; });
        reload();
        EXPECT_THAT(frameOf(7), IsFrame(6 * SEVENTH, 0, SEVENTH, 20));
        EXPECT_THAT(frameOf(8), IsFrame(0, 20, SEVENTH, 20));
        EXPECT_EQ(frameOf(9).origin(), (Point{0, 40}));
        EXPECT_THAT(frameOf(10), IsFrame(0, 70, 10, 20));
    }
}

TEST_F(ListLayouts, AFlowFillsItsLastLineInViewHoweverWideItsEarlierCellsWere) {
    append(1, {300, 550});
    append(6, {100, 100});
    stage.show(list.layout(FlowLayout()));
    // Row 1 ends at 550 and rows 2 to 4 share the line below it. Row 5 would start at 650, out of
    // view.
    EXPECT_THAT(idsInView(), ElementsAre(1, 2, 3, 4));
}

TEST_F(ListLayouts, AWaterfallFillsTheShortestColumnAndOnIosSpacesItsEdgesToo) {
    append(1, {10, 900});
    append(30, {10, 40});
    stage.show(list.layout(WaterfallLayout{.columns = 2, .itemSpacing = 20, .lineSpacing = 10}));
    // Two columns have three gaps here: (300 - 3 * 20) / 2 = 120.
    EXPECT_THAT(frameOf(1), IsFrame(20, 0, 120, 900));
    EXPECT_THAT(frameOf(3), IsFrame(160, 50, 120, 40));

    scrollBy(200);
    // Row 1 fills its column down to 900, so the next rows stack in the other, 50 apart. At 200,
    // row 5 has ended at 190 and row 6 begins.
    EXPECT_THAT(std::vector({idsInView()[0], idsInView()[1]}), ElementsAre(1, 6));
}

class AndroidListLayouts : public ListFixture {
protected:
    AndroidListLayouts() : ListFixture(Platform::Android) {}
};

TEST_F(AndroidListLayouts, AWaterfallSpacesOnlyBetweenColumnsAndCanReplaceAnotherLayout) {
    append(3);
    stage.show(list);
    list.layout(WaterfallLayout{.columns = 2, .itemSpacing = 20});
    stage.layOut();
    EXPECT_THAT(frameOf(2), IsFrame(160, 0, 140, 50));
    // Both columns are 50 high by now, and the tie goes to the first.
    EXPECT_THAT(frameOf(3), IsFrame(0, 50, 140, 50));
}

TEST_F(ListLayouts, AStripScrollsSidewaysAndIsAsHighAsItsCells) {
    append(10, {125, 150});
    stage.show(list.layout(GridLayout()).axis(Axis::Horizontal).height(WrapContent).padding(0, 5, 0, 5));
    EXPECT_EQ(list.laidOutSize(), (Size{300, 150}));
    EXPECT_TRUE(scrollable().scrollsAlong(Axis::Horizontal));
    EXPECT_FALSE(scrollable().scrollsAlong(Axis::Vertical));

    scrollBy(10000);
    EXPECT_THAT(frameOf(10), IsFrame(170, 0, 125, 150));
}

TEST_F(ListLayouts, AWrappingListTakesTheSizeOfItsRowsAsTheyChange) {
    append(3, {300, 24});
    View below = View().size(10, 10);
    stage.show(VStack{list.height(WrapContent), below}.width(MatchParent));
    EXPECT_EQ(below.toWindow().y, 72);

    append(2, {300, 100});
    reload();
    EXPECT_EQ(below.toWindow().y, 272);

    // No reload follows: the new height of the box alone must shrink the list by 20.
    list.rowAt<BoxRow>({1, 1})->box.height(4);
    stage.layOut();
    EXPECT_EQ(below.toWindow().y, 252);

    records.clear();
    reload();
    EXPECT_EQ(below.toWindow().y, 0);
}

TEST_F(ListLayouts, AWrappingListThatGetsLessThanItWasOfferedStillScrollsToItsEnd) {
    append(100);
    stage.show(VStack{list.height(WrapContent), View().size(10, 200).priority(1)}.width(MatchParent).maxHeight(500));
    EXPECT_EQ(list.laidOutSize().height, 300);

    scrollBy(10000);
    EXPECT_THAT(frameOf(100), IsFrame(0, 250, 300, 50));
    fills = 0;
    // Rows 95 to 100 are in view at the end, so going back by 50 uncovers row 94 alone.
    scrollBy(-50);
    EXPECT_EQ(fills, 1);
}

/// A card with a list of as many tags as its row number.
class TagsRow : public Row {
public:
    void build(Cell cell) {
        tags_.width(MatchParent).rowCount([this] { return count_; }).rowHeight([](int) { return 24; });
        tags_.cell<BoxRow>(
            "tag", [](BoxRow&, int) {}, &cellsMade_);
        cell.add(tags_);
    }

    void fillData(int count) {
        // The count is set first because the reload asks for it through the `rowCount` callback.
        count_ = count;
        tags_.reload();
    }

    const List& tags() const { return tags_; }

private:
    List tags_;
    int count_ = 0;
    int cellsMade_ = 0;
};

TEST_F(ListLayouts, ANestedListSizesItsRowAndLeavesTheDragToTheOuterOne) {
    List cards = List().fillParent().rowCount([] { return 40; });
    stage.show(cards.cell<TagsRow>("card", [](TagsRow& row, int number) { row.fillData(number); }));
    EXPECT_EQ(cards.rowAt<TagsRow>({1, 3})->tags().toWindow().y, 72);
    EXPECT_EQ(scrollerAt(stage.root().node(), {10, 80}, Axis::Vertical), &cards.node());

    cards.scrollTo(40);
    stage.layOut();
    // The card is 40 * 24 = 960 high, more than the stage, but the inner list is as high as its
    // rows and counts them all as visible.
    EXPECT_EQ(cards.rowAt<TagsRow>({1, 40})->tags().visibleIndexes().size(), 40U);
}

}  // namespace
}  // namespace kovira
