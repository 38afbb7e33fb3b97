/*
 * Sends Qt events to a phone window and checks what reaches the views in its shell, and what the
 * window paints. Events are delivered directly, so their effect can be checked on the next line.
 * Slides move only when a test advances the scheduler. The last test needs no window: it lets real
 * time drive a scheduler.
 */
#include "desktop/window/phone_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>

#include "desktop/paint/screen_test.h"
#include "host/list/list.h"
#include "host/view/stack.h"
#include "host/view/text_input.h"

namespace kovira::desktop {
namespace {

class PhoneWindowTest : public ScreenTest {
protected:
    PhoneWindowTest() { window.show(); }

    void send(QEvent&& event) { QApplication::sendEvent(&window, &event); }
    void press(int key, Qt::KeyboardModifiers modifiers = {}) { send(QKeyEvent(QEvent::KeyPress, key, modifiers)); }
    void type(const QString& text) {
        for (const QChar character : text) {
            // Qt gives letter keys the code of the capital, while the text of the event keeps the
            // case typed.
            send(QKeyEvent(QEvent::KeyPress, character.toUpper().unicode(), {}, character));
        }
    }
    void drag(QPointF from, QPointF to) {
        send(QMouseEvent(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, {}));
        send(QMouseEvent(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, {}));
        send(QMouseEvent(QEvent::MouseButtonRelease, to, to, Qt::LeftButton, Qt::NoButton, {}));
    }
    void click(QPointF point) { drag(point, point); }
    void commit(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        send(std::move(event));
    }
    QRectF caret() { return window.inputMethodQuery(Qt::ImCursorRectangle).toRectF(); }
    QColor colorAt(int x, int y) { return window.grab().toImage().pixelColor(x, y); }

    PhoneWindow window{shell};
    TextInput input = TextInput().size(200, 40).font(20);
};

TEST_F(PhoneWindowTest, EditsWithKeysMouseAndClipboard) {
    std::string sent;
    show(input.text("一二三").onReturn([&] { sent = input.text(); }));
    // Nothing has the focus yet, so these keys must not reach the input.
    type("ignored");
    // The text ends at x = 60, and a click beyond it puts the caret at its end.
    click({190, 20});
    type("ab");
    press(Qt::Key_Backspace);
    EXPECT_EQ(input.text(), "一二三a");

    // Characters are 20 wide, so dragging from 41 to 1 selects the first two. Cutting them leaves
    // the third and the a, and they are pasted after these.
    drag({41, 20}, {1, 20});
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_End);
    press(Qt::Key_V, Qt::ControlModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(sent, "三a一二");

    // The caret stood behind the old text and must come back into the empty one before the next
    // key.
    input.text("");
    type("z");
    EXPECT_EQ(input.text(), "z");
}

TEST_F(PhoneWindowTest, ACompositionCountsOnlyOnceItIsCommitted) {
    show(input.maxLength(3), Presentation::sheet(500));
    input.focus();
    EXPECT_TRUE(window.testAttribute(Qt::WA_InputMethodEnabled));
    // The sheet starts at 600 - 500 = 100, and a line of 24 centred in the input's 40 leaves 8
    // above it.
    EXPECT_EQ(caret().topLeft(), QPointF(0, 108));

    send(QInputMethodEvent("nihao", {}));
    EXPECT_EQ(input.text(), "");
    // The caret follows the letters being composed, although the text does not hold them yet.
    EXPECT_GT(caret().x(), 45);

    commit("你好世界");
    // The commit has four characters and only the first three fit.
    EXPECT_EQ(input.text(), "你好世");
    EXPECT_NEAR(caret().x(), 60, 0.1);

    press(Qt::Key_Escape);
    EXPECT_FALSE(window.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(PhoneWindowTest, AFullInputTakesNoMoreAndLosesNothing) {
    show(input.maxLength(4).keyboard(KeyboardKind::Number));
    input.focus();
    // A number input drops the x, leaving 134.
    type("13x4");
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    // With the caret behind the 1, the 2 makes 1234. That is full, so the 9 is refused instead of
    // pushing out the 4.
    type("x29");
    EXPECT_EQ(input.text(), "1234");
}

TEST_F(PhoneWindowTest, ALongTextScrollsToItsCaret) {
    show(input);
    input.focus();
    commit(QString(30, u'字'));
    // The text is 30 * 20 = 600 wide in an input of 200, so it scrolls until the caret touches the
    // right edge.
    EXPECT_EQ(caret().right(), 200);
    press(Qt::Key_Home);
    EXPECT_EQ(caret().left(), 0);
}

TEST_F(PhoneWindowTest, TheWheelScrollsUnlessInputIsBlocked) {
    struct Stripe : Row {
        void init(Cell cell) { cell.add(View().size(MatchParent, 50)); }
    };
    List list;
    show(list.fillParent().rowCount([] { return 100; }).cell<Stripe>("stripe", [](Stripe&, int) {}));
    const auto turnDown = [&] { send(QWheelEvent({9, 9}, {9, 9}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false)); };
    turnDown();
    shell.setInputBlocked(true);
    turnDown();
    // One notch of the wheel moves 72, and the blocked one adds nothing.
    EXPECT_EQ(list.offset(), 72);
}

TEST_F(PhoneWindowTest, TheClickThatReturnsToTheAppTapsNothing) {
    int taps = 0;
    show(View().fillParent().onTap([&] { ++taps; }));
    press(Qt::Key_F2);
    EXPECT_FALSE(shell.isInForeground());
    // This click only brings the app back to the foreground, so the view under it must not hear of
    // it.
    click({50, 50});
    EXPECT_TRUE(shell.isInForeground());
    EXPECT_EQ(taps, 0);
}

TEST_F(PhoneWindowTest, APageSlidesInAndIsStillSeenLeavingAfterItHasClosed) {
    // With the clock far ahead of real time, only the test moves it, however slow the machine.
    scheduler.advance(3600);
    const QColor ground(20, 20, 20);
    show(View().fillParent().background({255, 0, 0}));
    // No time has passed since the page was shown, so it is still outside on the right.
    EXPECT_EQ(colorAt(290, 300), ground);
    scheduler.advance(Transitions::SLIDE_SECONDS);
    EXPECT_EQ(colorAt(0, 300), Qt::red);

    press(Qt::Key_Escape);
    scheduler.advance(Transitions::SLIDE_SECONDS / 4);
    // The shell has already let go of the window. What is painted from here on is only its picture
    // sliding out to the right.
    EXPECT_THAT(shell.windows(), testing::IsEmpty());
    EXPECT_EQ(colorAt(290, 300), Qt::red);
    EXPECT_NE(colorAt(10, 300), Qt::red);
    scheduler.advance(Transitions::SLIDE_SECONDS);
    EXPECT_EQ(colorAt(290, 300), ground);
}

TEST(RealTime, ADelayCountsFromNowEvenAfterALongSleep) {
    Scheduler scheduler(0);
    const RealTime realTime(scheduler);
    // No events run during this sleep, so the scheduler's clock falls behind. A delay of 50 ms
    // counted from that old time would be over at once.
    QThread::msleep(100);

    QEventLoop loop;
    QElapsedTimer waited;
    waited.start();
    scheduler.after(0.05, [&] { loop.quit(); });
    loop.exec();
    // One millisecond is allowed for rounding.
    EXPECT_GE(waited.elapsed(), 49);
}

}  // namespace
}  // namespace kovira::desktop
