/*
 * Sends scripted finger movements through a stage and checks who receives them: tap, long press,
 * touch followers or scrollers. Handlers write to one shared `log`, so a test reads both the
 * receivers and their order from it. Time passes only when a helper advances the stage's
 * scheduler, which makes long presses and fling speeds exact. `Scroller` stands for a scrolling
 * list and records its drags without moving its children.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/support/test_stage.h"
#include "host/view/label.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Fills its parent, and records how it is moved.
class Scroller final : public Node, public Scrollable {
public:
    explicit Scroller(Axis axis) : axis_(axis) { changeLayout() = {.width = MatchParent, .height = MatchParent}; }

    Scrollable* scrollable() override { return this; }
    bool scrollsAlong(Axis axis) const override { return axis == axis_; }
    // Coasting lasts from an `endDrag` with speed until the next `beginDrag`, since no time passes
    // for this node.
    bool isCoasting() const override { return velocity != 0; }
    void beginDrag() override {
        isHeld = true;
        velocity = 0;
    }
    void dragBy(double distance) override { offset += distance; }
    void endDrag(double speed) override {
        isHeld = false;
        velocity = speed;
    }
    void scrollBy(double distance) override { offset += distance; }

    double offset = 0;
    double velocity = 0;
    bool isHeld = false;

private:
    Axis axis_;
};

class Touches : public testing::Test {
protected:
    // The middle of a button that lies at the window's corner.
    static constexpr Point SPOT{50, 50};

    std::function<void()> note(std::string name) {
        return [this, name] { log.push_back(name); };
    }
    View button(std::string name) { return View().size(100, 100).onTap(note(std::move(name))); }
    ZStack follower() {
        return ZStack().fillParent().onTouch([this](Touch touch) {
            // Indexed by the phase's numeric value, so the order must match Touch::Phase. The
            // position is cut to a whole number.
            const char* phases[] = {"begin ", "move ", "end ", "cancel "};
            log.push_back(phases[static_cast<int>(touch.phase)] + std::to_string(static_cast<int>(touch.position.y)));
        });
    }
    std::shared_ptr<Scroller> addScroller(Node& parent, Axis axis) {
        auto scroller = std::make_shared<Scroller>(axis);
        parent.addChild(scroller);
        // The button view is a temporary; handing over its shared pointer keeps the node alive in
        // the scroller.
        scroller->addChild(button("row").onLongPress(note("row held")).node().shared_from_this());
        // The nodes were added without `show`, so they have no frames to be hit by until this
        // runs.
        stage.layOut();
        return scroller;
    }

    void press(Point point) { stage.finger().press(root, point); }
    void hold(Point point) {
        press(point);
        stage.scheduler().advance(TouchTracker::LONG_PRESS_SECONDS);
        stage.finger().release(point);
    }
    /// Moves the finger in a twentieth of a second, and lifts it after `rest` seconds.
    void drag(Point from, Point to, double rest = 0) {
        press(from);
        stage.scheduler().advance(0.05);
        stage.finger().move(to);
        stage.scheduler().advance(rest);
        // With no rest the finger lifts at full speed: 30 in 0.05 seconds is 600 a second. A rest
        // before the release brings that to 0.
        stage.finger().release(to);
    }

    std::vector<std::string> log;
    TestStage stage;
    // Must follow `stage`, from which it is initialised.
    Node& root = stage.root().node();
};

TEST_F(Touches, ATapGoesToTheTopmostViewThatTakesIt) {
    const struct {
        const char* rule;
        View above;
        std::vector<std::string> expected;
    } cases[] = {
        {"with a handler", button("above"), {"above"}},
        {"without one", View().fillParent(), {"beneath"}},
        {"with an empty one", View().fillParent().swallowTaps(), {}},
        {"a child before its parent", ZStack{button("child")}.onTap(note("parent")), {"child"}},
        {"hidden", ZStack{button("above")}.hidden(), {"beneath"}},
        {"gone", ZStack{button("above")}.gone(), {"beneath"}},
        {"disabled", ZStack{button("above")}.enabled(false), {"beneath"}},
        {"overflowing its parent", ZStack{button("above")}.size(10, 10), {"above"}},
        {"clipped away", ZStack{button("above")}.size(10, 10).clips(), {"beneath"}},
    };
    for (const auto& each : cases) {
        log.clear();
        stage.root().removeAll();
        // SPOT lies outside the 10 by 10 parents, so those two cases depend on whether the
        // overflowing child can still be hit.
        stage.show(ZStack{button("beneath"), each.above});
        stage.tap(SPOT);
        EXPECT_EQ(log, each.expected) << each.rule;
    }
}

TEST_F(Touches, ATapMustEndOnItsTargetAndWithinTheSlop) {
    View target = button("tap");
    stage.show(target);

    // The first drag stays on the button but goes 20, beyond the slop. The second goes only 4 but
    // ends off the button, which is 100 wide.
    drag(SPOT, {50, 70});
    drag({98, 50}, {102, 50});
    press(SPOT);
    stage.finger().cancel();
    stage.finger().release(SPOT);
    press(SPOT);
    // The target is judged again at the release, so disabling it in between loses the tap.
    target.enabled(false);
    stage.finger().release(SPOT);
    EXPECT_THAT(log, IsEmpty());

    target.enabled(true);
    // About 4.2 away and still on the button; the two seconds of rest do not spoil the tap.
    drag(SPOT, {53, 53}, 2);
    EXPECT_THAT(log, ElementsAre("tap"));
}

TEST_F(Touches, ASpanTakesTapsOnEachOfItsLines) {
    stage.show(Label()
                   .font(10)
                   .lines(0)
                   .width(50)
                   .padding(20, 0, 0, 0)
                   .onTap(note("label"))
                   .spans({{.text = "abc"}, {.text = "defg", .onTap = note("span")}}));
    // Five characters fit on a line, below 20 of padding: "abcde", then "fg". The points hit the e
    // and the f of the span, then the a outside it, and last the empty end of the second line,
    // which belongs to the label.
    for (const Point point : {Point{45, 25}, Point{5, 35}, Point{5, 25}, Point{45, 35}}) {
        stage.tap(point);
    }
    EXPECT_THAT(log, ElementsAre("span", "span", "label", "label"));
}

TEST_F(Touches, ALongPressReachesTheViewAroundAButtonAndDoesNotTap) {
    stage.show(ZStack{button("tap")}.onLongPress(note("held")));
    hold(SPOT);
    stage.tap(SPOT);
    // Moving 40 away ends both the wait for a long press and the tap, so nothing is logged.
    drag(SPOT, {50, 90}, 1);
    EXPECT_THAT(log, ElementsAre("held", "tap"));

    stage.show(button("cover"));
    // The cover has no long press handler and hides the view that has one, so the hold ends as a
    // plain tap.
    hold(SPOT);
    EXPECT_THAT(log, ElementsAre("held", "tap", "cover"));
}

TEST_F(Touches, AViewFollowsTheFingerWhileItsButtonsStillWork) {
    stage.show(ZStack{follower().marginTop(40).add(button("button"))}.fillParent().onTap(note("backdrop")));
    // Starts on the follower, whose top is at 40, and ends above it: it keeps the touch, and
    // positions are the window's.
    drag({200, 50}, {200, 20});
    stage.tap(SPOT);
    // A touch the follower took does not also tap the backdrop around it.
    stage.tap({200, 60});
    EXPECT_THAT(log,
                ElementsAre("begin 50", "move 20", "end 20", "begin 50", "end 50", "button", "begin 60", "end 60"));
}

TEST_F(Touches, ADragGoesToTheInnermostScrollerOfItsAxis) {
    const auto outer = addScroller(root, Axis::Vertical);
    const auto inner = addScroller(*outer, Axis::Vertical);
    const auto sideways = addScroller(*inner, Axis::Horizontal);

    // Mostly vertical, so it passes over the sideways scroller. An offset grows as the finger
    // moves back: 50 - 20 = 30, and 50 - 90 = -40 for the next drag.
    drag(SPOT, {45, 20}, 1);
    drag(SPOT, {90, 55}, 1);
    EXPECT_EQ(outer->offset, 0);
    EXPECT_EQ(inner->offset, 30);
    EXPECT_EQ(sideways->offset, -40);
    EXPECT_EQ(inner->velocity, 0) << "the finger rested before it lifted";
    EXPECT_THAT(log, IsEmpty());

    EXPECT_EQ(scrollerAt(root, SPOT, Axis::Vertical), inner.get());
    stage.show(button("cover"));
    // A view on top blocks the search, though the scrollers still lie beneath the point.
    EXPECT_EQ(scrollerAt(root, SPOT, Axis::Vertical), nullptr);
}

TEST_F(Touches, AScrollerTakesTheTouchFromAViewThatFollowedIt) {
    const ZStack panel = follower();
    stage.show(panel);
    addScroller(panel.node(), Axis::Vertical);
    // The follower hears of the touch first, then gets a cancel in place of the move, with no end
    // after it.
    drag(SPOT, {50, 20});
    EXPECT_THAT(log, ElementsAre("begin 50", "cancel 20"));
}

TEST_F(Touches, APressOnAFlungListOnlyStopsIt) {
    const auto list = addScroller(root, Axis::Vertical);
    drag(SPOT, {50, 20});
    EXPECT_DOUBLE_EQ(list->velocity, 600);

    // Pressing the coasting list stops it and uses up the touch: the row gets neither its long
    // press nor a tap. The tap below, on a resting list, arrives.
    hold(SPOT);
    EXPECT_FALSE(list->isCoasting());
    EXPECT_FALSE(list->isHeld);
    EXPECT_THAT(log, IsEmpty());

    stage.tap(SPOT);
    EXPECT_THAT(log, ElementsAre("row"));
}

TEST_F(Touches, AHandlerMayCancelTheTouchThatCalledIt) {
    stage.show(ZStack{button("tap")}.onTouch([this](Touch touch) {
        // Cancels from inside the move's own delivery. The release that follows in `drag` must
        // then bring neither an end nor a tap, though 2 away is within the slop.
        if (touch.phase == Touch::Phase::Move) stage.finger().cancel();
        if (touch.phase == Touch::Phase::Cancel) log.emplace_back("cancelled");
    }));
    drag(SPOT, {50, 52});
    EXPECT_THAT(log, ElementsAre("cancelled"));
}

}  // namespace
}  // namespace kovira
