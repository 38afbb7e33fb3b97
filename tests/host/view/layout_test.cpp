/*
 * Checks the layout rules by exact frames and the cost of layout by counts. Most tests are tables:
 * `check` shows each case's view on a stage of its own and compares its frame, and those of its
 * direct children, with the expected ones. The numbers can be worked out by hand because a
 * character at font 10 is 10 wide and a line is 10 high. The later tests keep one stage, change
 * views after `show`, and use the text engine's layout count or a `Probe` node to see how much
 * work was repeated.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/support/test_stage.h"
#include "host/view/label.h"
#include "host/view/label_node.h"

namespace kovira {

// GoogleTest finds this by argument-dependent lookup, which does not search the unnamed namespace
// below, so it has to stay outside it. It makes a failed comparison readable.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

namespace {

View box(Length width, Length height) {
    return View().size(width, height);
}

/// A label that is `width` wide on one line, and 10 high for each line.
Label text(int width) {
    // The division drops a remainder, so widths should be multiples of 10: text(250) is 25
    // characters, and text(0) is an empty label.
    return Label(std::string(width / 10, 'x')).font(10);
}

/// A view shown in a window of 300 by 600, with the frames expected of it and of its children.
struct Case {
    const char* rule;
    View view;
    Rect frame;
    // In the parent's coordinates and in child order. Gone children are left out, hidden ones are
    // listed.
    std::vector<Rect> children;
};

// Each case gets a new stage, so no focus, size or cached text carries over from the one before.
// The trace names the rule when a comparison fails.
void check(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.rule);
        TestStage stage;
        stage.show(each.view);
        std::vector<Rect> children;
        for (const auto& child : each.view.node().children()) {
            if (!child->layout().gone) children.push_back(child->frame());
        }
        EXPECT_EQ(each.view.node().frame(), each.frame);
        EXPECT_EQ(children, each.children);
    }
}

TEST(Layout, LayersArePlacedByGravityAndMargins) {
    // Margins and padding run top, right, bottom, left. In the first case the left edge is 5 + 4 =
    // 9 and the top 5 + 1 = 6, while the right one is at 100 - 5 - 2 - 10 = 83. The centred box
    // starts at (100 - 15) / 2 + 10 = 52.5 and at (100 - 10) / 2 - 4 = 41. The wrapping parent is
    // 10 + 2 + 4 = 16 wide, and 30 high because of the hidden child.
    check({
        {"inside the padding",
         ZStack{box(10, 10).margins(1, 2, 3, 4), box(10, 10).margins(1, 2, 3, 4).gravity(Right | Bottom)}
             .size(100, 100)
             .padding(5, 5, 5, 5),
         {0, 0, 100, 100},
         {{9, 6, 10, 10}, {83, 82, 10, 10}}},
        {"a centred child shifts by its whole margin",
         ZStack{box(15, 10).gravity(Center).marginLeft(10).marginBottom(4)}.size(100, 100),
         {0, 0, 100, 100},
         {{52.5, 41, 15, 10}}},
        {"an axis without gravity follows the parent",
         ZStack{box(10, 10).gravity(Left)}.size(100, 100).alignChildren(Right | Bottom),
         {0, 0, 100, 100},
         {{0, 90, 10, 10}}},
        {"wrapping counts margins and hidden children, but not gone ones",
         ZStack{box(10, 10).margins(1, 2, 3, 4), box(5, 30).hidden(), box(99, 99).gone()},
         {0, 0, 16, 30},
         {{4, 1, 10, 10}, {0, 0, 5, 30}}},
        {"a negative margin overlaps",
         ZStack{box(40, 40), box(10, 10).gravity(Right).marginRight(-5).marginTop(-20)},
         {0, 0, 40, 40},
         {{0, 0, 40, 40}, {35, -20, 10, 10}}},
    });
}

TEST(Layout, MatchingTheParent) {
    // The exact room gives 300 - 2 - 4 = 294 by 600 - 1 - 3 = 596. Where the parent wraps, the
    // fixed child sets the width first: at 40 the ten characters break into 4, 4 and 2, three
    // lines, while a minimum of 100 lets them stay on one. Along the last stack 600 - 50 - 40 - 10
    // leaves 500 for the matching child.
    check({
        {"takes an exact room less the margins, within its maximum",
         ZStack{View().fillParent().margins(1, 2, 3, 4).gravity(Center), View().fillParent().maxWidth(50)}.fillParent(),
         {0, 0, 300, 600},
         {{4, 1, 294, 596}, {0, 0, 50, 600}}},
        {"is stretched to the other children of a wrapping parent",
         ZStack{View().fillParent(), box(40, 20)},
         {0, 0, 40, 20},
         {{0, 0, 40, 20}, {0, 0, 40, 20}}},
        {"wraps when there are no others", ZStack{text(50).fillParent()}, {0, 0, 50, 10}, {{0, 0, 50, 10}}},
        {"breaks its lines at the width of the others",
         VStack{box(40, 5), text(100).lines(0).width(MatchParent)},
         {0, 0, 40, 35},
         {{0, 0, 40, 5}, {0, 5, 40, 30}}},
        {"is stretched to the parent's minimum",
         VStack{box(40, 5), text(100).lines(0).width(MatchParent)}.minWidth(100),
         {0, 0, 100, 15},
         {{0, 0, 40, 5}, {0, 5, 100, 10}}},
        {"takes what remains along a stack",
         VStack{box(10, 50), box(10, MatchParent).marginTop(10), box(10, 40)}.height(MatchParent),
         {0, 0, 10, 600},
         {{0, 0, 10, 50}, {0, 60, 10, 500}, {0, 560, 10, 40}}},
    });
}

TEST(Layout, StacksLineTheirChildrenUp) {
    // A gone child takes no spacing either: 10 + 5 + 10 + 5 + 10 is 40. Children centred as a
    // group share one offset, (100 - 40) / 2 = 30. With the negative margin the last child ends at
    // 30, yet the stack keeps the 50 its first child reached. In the overflow case the second
    // child keeps its 200 and runs to 400, past the stack's 300.
    check({
        {"with spacing, and gravity across",
         HStack{box(10, 30), box(9, 9).gone(), box(10, 10).gravity(CenterVertical), box(10, 10).gravity(Bottom)}
             .spacing(5),
         {0, 0, 40, 30},
         {{0, 0, 10, 30}, {15, 10, 10, 10}, {30, 20, 10, 10}}},
        {"as a group",
         HStack{box(10, 10), box(30, 10)}.size(100, 20).alignChildren(Center),
         {0, 0, 100, 20},
         {{30, 5, 10, 10}, {40, 5, 30, 10}}},
        {"a negative margin does not shrink the stack below the others",
         HStack{box(50, 10), box(20, 10).marginLeft(-40)},
         {0, 0, 50, 10},
         {{0, 0, 50, 10}, {10, 0, 20, 10}}},
        {"what cannot shrink overflows",
         HStack{box(200, 10), HStack{box(200, 10)}}.width(MatchParent),
         {0, 0, 300, 10},
         {{0, 0, 200, 10}, {200, 0, 200, 10}}},
    });
}

TEST(Layout, WeightsShareWhatIsLeft) {
    // First case: 300 - 80 - 20 leaves 200, shared 1 to 3 as 50 and 150. With limits, even shares
    // would be 100 each; the second is held at 20 and the third at 150, so the first gets the
    // remaining 130. In the third case the 40 characters break at 15 to a line, which makes three
    // lines, and the matching box is stretched to that height.
    check({
        {"after margins and the other children",
         HStack{text(10).weight(1).marginRight(20), text(10).weight(3), box(80, 10)}.width(MatchParent),
         {0, 0, 300, 10},
         {{0, 0, 50, 10}, {70, 0, 150, 10}, {220, 0, 80, 10}}},
        {"within their limits",
         HStack{text(10).weight(1), text(10).weight(1).maxWidth(20), text(10).weight(1).minWidth(150)}.width(
             MatchParent),
         {0, 0, 300, 10},
         {{0, 0, 130, 10}, {130, 0, 20, 10}, {150, 0, 150, 10}}},
        {"and the tallest column gives the height",
         HStack{VStack{text(400).lines(0)}.weight(1), box(0, MatchParent), VStack{text(100).lines(0)}.weight(1)}.width(
             MatchParent),
         {0, 0, 300, 30},
         {{0, 0, 150, 30}, {150, 0, 0, 30}, {150, 0, 150, 10}}},
        {"but wrap in a stack that wraps",
         HStack{text(10).weight(1), text(50).weight(1)},
         {0, 0, 60, 10},
         {{0, 0, 10, 10}, {10, 0, 50, 10}}},
        {"unless its minimum leaves something over",
         HStack{text(10).weight(1), box(20, 10)}.minWidth(100),
         {0, 0, 100, 10},
         {{0, 0, 80, 10}, {80, 0, 20, 10}}},
    });
}

TEST(Layout, LabelsGiveWayInARowThatIsShortOfRoom) {
    // What is over the 300 is taken from one label after another, last to first within a priority.
    // Down to the minimum: 280 + 200 is 180 too much, the second label gives 140 to reach its 60,
    // and the first gives the other 40. A label squeezed to no width stays one line high instead
    // of putting each of its 20 characters on a line.
    check({
        {"to a badge after them",
         HStack{text(500), box(40, 10).marginLeft(10)},
         {0, 0, 300, 10},
         {{0, 0, 250, 10}, {260, 0, 40, 10}}},
        {"from inside another stack",
         HStack{VStack{text(500).lines(0)}, HStack{box(50, 10)}},
         {0, 0, 300, 20},
         {{0, 0, 250, 20}, {250, 0, 50, 10}}},
        {"the later first", HStack{text(200), text(200)}, {0, 0, 300, 10}, {{0, 0, 200, 10}, {200, 0, 100, 10}}},
        {"the lower priority before that",
         HStack{text(200), text(200).priority(1)},
         {0, 0, 300, 10},
         {{0, 0, 100, 10}, {100, 0, 200, 10}}},
        {"down to their minimum",
         HStack{text(280), text(200).minWidth(60)},
         {0, 0, 300, 10},
         {{0, 0, 240, 10}, {240, 0, 60, 10}}},
        {"or to nothing, without growing tall",
         HStack{box(300, 10), text(200).lines(0)},
         {0, 0, 300, 10},
         {{0, 0, 300, 10}, {300, 0, 0, 10}}},
    });
}

TEST(Layout, ARowCanHaveItsLongestLabelGiveWayFirst) {
    // The longest shrinks to the length of the next, then both shrink together. For 400, 260 and
    // 40 the excess is 400: the first gives 140 to reach 260, and the remaining 260 is split,
    // leaving 130 each. Where one stops at its minimum of 200, the other goes on alone to 100.
    // Priority is looked at before length, so the 200 with the higher priority stays whole while
    // 100 and 150 both end at 50.
    check({
        {"so that a short one before it stays whole",
         HStack{text(20), text(330).marginLeft(10)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 20, 10}, {30, 0, 270, 10}}},
        {"and a short one after it too",
         HStack{text(400), text(30)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 270, 10}, {270, 0, 30, 10}}},
        {"down to the next longest, and then both",
         HStack{text(400), text(260), text(40)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 130, 10}, {130, 0, 130, 10}, {260, 0, 40, 10}}},
        {"past one held at its minimum",
         HStack{text(400).minWidth(200), text(300)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 200, 10}, {200, 0, 100, 10}}},
        {"beside what cannot give",
         HStack{box(200, 10), text(100), text(40)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 200, 10}, {200, 0, 60, 10}, {260, 0, 40, 10}}},
        {"after the lower priority",
         HStack{text(200).priority(1), text(100), text(150)}.longestGivesFirst(),
         {0, 0, 300, 10},
         {{0, 0, 200, 10}, {200, 0, 50, 10}, {250, 0, 50, 10}}},
    });
}

TEST(Layout, ALabelWrapsItsText) {
    // Padding adds to both sides: 50 + 2 + 4 is 56 and 10 + 1 + 3 is 14. At 100 wide, 25
    // characters need three lines, of which a cap of 2 keeps 20 in height.
    check({
        {"with its padding", text(50).padding(1, 2, 3, 4), {0, 0, 56, 14}},
        {"empty, it keeps its line", text(0), {0, 0, 0, 10}},
        {"at its maximum width", text(250).lines(0).maxWidth(100), {0, 0, 100, 30}},
        {"up to its line cap", text(250).lines(2).maxWidth(100), {0, 0, 100, 20}},
        {"and fills its minimum", text(20).minWidth(45).minHeight(18), {0, 0, 45, 18}},
    });
}

TEST(Layout, ALabelCutToItsRoomKeepsTheLinesThatFit) {
    const auto cut = [](int width) { return text(width).lines(0).cutToRoom(); };
    // 3000 is 300 characters, or ten lines of 30 and a height of 100. A room of 35 holds three
    // whole lines, so the label ends at 30, not at 35. In the last case the box leaves 50 for
    // labels of 100 and 20; the longer one gives all 70 and keeps three lines.
    check({
        {"in a stack of fixed height", VStack{cut(3000)}.height(35), {0, 0, 300, 35}, {{0, 0, 300, 30}}},
        {"and runs out of it uncut", VStack{text(3000).lines(0)}.height(35), {0, 0, 300, 35}, {{0, 0, 300, 100}}},
        {"keeping one line at least", VStack{cut(3000)}.height(5), {0, 0, 300, 5}, {{0, 0, 300, 10}}},
        {"and all of them where they fit", VStack{cut(600)}.height(35), {0, 0, 300, 35}, {{0, 0, 300, 20}}},
        {"the longer giving first, beside what cannot give",
         VStack{box(300, 10), cut(3000), cut(600)}.longestGivesFirst().height(60),
         {0, 0, 300, 60},
         {{0, 0, 300, 10}, {0, 10, 300, 30}, {0, 40, 300, 20}}},
    });
}

TEST(Layout, ALabelIsCutToItsRoomOnce) {
    TestStage stage;
    // A view is a handle: the stack takes this very node, so its frame can be read through `label`
    // afterwards.
    const Label label = text(3000).lines(0).cutToRoom();
    stage.show(VStack{label}.height(65));
    EXPECT_EQ(label.node().frame(), (Rect{0, 0, 300, 60}));
    // The whole text, then one line more at a time up to the seventh, which does not fit; arranged at the height of the
    // six that do, it keeps them.
    EXPECT_EQ(stage.textEngine().layoutCount(), 1 + 7);
}

TEST(Layout, AChangeDeepDownMovesItsNeighbours) {
    TestStage stage;
    Label name = text(50);
    const View badge = box(10, 10);
    EXPECT_EQ(badge.laidOutSize(), Size());
    stage.show(VStack{box(1, 20), HStack{ZStack{name}, badge}.marginLeft(5)});
    // Across: margin 5, name 50 and the point's own 1. Down: the box above 20, and 2.
    EXPECT_EQ(badge.toWindow({1, 2}), (Point{56, 22}));

    name.text("xx");
    stage.layOut();
    EXPECT_EQ(badge.toWindow(), (Point{25, 20}));

    name.gone();
    stage.layOut();
    // The ZStack stays in the row, but with its only child gone it has no width, which leaves just
    // the margin.
    EXPECT_EQ(badge.toWindow(), (Point{5, 20}));
}

TEST(Layout, ALabelMeasuredOutsideAWindowIsMeasuredAgainInside) {
    TestStage stage;
    const HStack row{text(50)};
    // These constraints match the stage's window, so a size kept from this call must not be taken
    // for the answer inside it.
    row.node().measure(Constraint::atMost(300), Constraint::atMost(600));
    stage.show(row);
    EXPECT_EQ(row.laidOutSize(), (Size{50, 10}));
}

TEST(Layout, TextIsNotSetAgainUnlessItsShapeCanChange) {
    TestStage stage;
    // The fractions matter: taking them from a room and adding them back may not give the same
    // number, and such a residue must not cause the text to be set again.
    Label label = text(50).marginLeft(0.1).padding(0, 0.7, 0, 0.2);
    VStack column = VStack{HStack{label}}.width(200);
    stage.show(column);

    // Every value here equals what the label already has, except the colour, which cannot move
    // anything.
    label.text("xxxxx").font(10).lines(1).color(BLACK);
    EXPECT_FALSE(label.node().needsLayout());
    // The new width does cause a layout, but 50 still fits on one line, so the first text layout
    // is reused.
    column.width(100);
    stage.layOut();
    EXPECT_EQ(stage.textEngine().layoutCount(), 1);

    // 35 less 0.1 of margin and 0.9 of padding is 34, room for three characters.
    column.width(35);
    stage.layOut();
    EXPECT_EQ(static_cast<LabelNode&>(label.node()).textLayout()->size().width, 30);
}

/// Counts what is asked of it, and can act while it is arranged.
class Probe final : public Node {
public:
    int measured = 0;
    int arranged = 0;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> whenArranged = [] {};

private:
    Size measureContent(Constraint, Constraint) override {
        ++measured;
        return {10, 10};
    }
    void arrangeContent(const Rect&) override {
        ++arranged;
        whenArranged();
    }
};

TEST(Layout, MovingASubtreeCostsItNothing) {
    TestStage stage;
    const auto probe = std::make_shared<Probe>();
    View above = box(10, 10);
    const HStack row;
    row.node().addChild(probe);
    stage.show(VStack{above, row});

    // Pushes the row from 10 down to 50. Frames are relative to the parent, so the probe's own
    // frame stays valid and only its window position changes.
    above.height(50);
    stage.layOut();
    EXPECT_EQ(probe->toWindow({}), (Point{0, 50}));
    EXPECT_EQ(probe->measured, 1);
    EXPECT_EQ(probe->arranged, 1);
}

TEST(Layout, DeepNestingDoesNotMultiplyTheWork) {
    TestStage stage;
    const auto probe = std::make_shared<Probe>();
    View tree;
    tree.node().addChild(probe);
    for (int depth = 0; depth < 10; ++depth) {
        // Matching, weights and wrapping can each call for a second measure. Were that passed on
        // at every one of the ten levels, the probe would be measured 2^10 = 1024 times. The width
        // grows by one box a level: 10 + 10 = 20.
        tree = VStack{HStack{ZStack{tree.fillParent()}.weight(1), box(1, 1)}.width(MatchParent)};
    }
    stage.show(tree);
    EXPECT_EQ(tree.laidOutSize(), (Size{20, 10}));
    EXPECT_LE(probe->measured, 2);
}

TEST(Layout, AChangeMadeDuringLayoutIsNotLost) {
    TestStage stage;
    const auto probe = std::make_shared<Probe>();
    View earlier = box(10, 10);
    const VStack column{earlier};
    column.node().addChild(probe);
    // The change comes while a pass that found `earlier` 10 high is still running. No `layOut`
    // follows `show`, so the 80 expected below, 70 + 10, needs `show` itself to lay out again.
    probe->whenArranged = [&] { earlier.height(70); };

    stage.show(column);
    EXPECT_EQ(column.laidOutSize().height, 80);
}

}  // namespace
}  // namespace kovira
