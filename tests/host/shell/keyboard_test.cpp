#include "host/shell/shell_fixture.h"
#include "host/view/text_input.h"

namespace kovira {
namespace {

class KeyboardReports : public ShellTest {
protected:
    static std::string whole(double height) { return std::to_string(static_cast<int>(height)); }

    Context& openWithInput() {
        Context& page = open("page");
        page.window().add(input);
        page.window().onKeyboardFrame(
            [this](double from, double to) { log.push_back("frame " + whole(from) + " to " + whole(to)); });
        page.window().onKeyboard(
            [this](bool isShown, double height) { log.push_back((isShown ? "shows " : "hides ") + whole(height)); });
        return page;
    }

    /// On Android, which has no frame reports.
    Context& openWithKeyboardUp() {
        start(Platform::Android);
        Context& page = openWithInput();
        input.focus();
        EXPECT_EQ(heard(), Log{"shows 280"});
        return page;
    }

    TextInput input = TextInput().size(100, 40);
};

TEST_F(KeyboardReports, OnIosTheFrameComesFirstAndOnlyTheInputsWindowHears) {
    open("beneath").window().onKeyboard([this](bool, double) { log.push_back("beneath"); });
    Context& page = openWithInput();

    tap({10, 10});
    EXPECT_EQ(heard(), (Log{"frame 0 to 325", "shows 325"}));
    EXPECT_EQ(shell->keyboardFrame(), (Rect{0, 519, 390, 325}));
    EXPECT_EQ(page.window().size(), SCREEN);

    shell->back();
    EXPECT_EQ(heard(), (Log{"frame 325 to 0", "hides 325"}));
    EXPECT_FALSE(input.hasFocus());
}

TEST_F(KeyboardReports, OnlyTheDoneKeyLowersItUnasked) {
    openWithKeyboardUp();
    input.returnKey(ReturnKey::Search);
    shell->pressReturn();
    EXPECT_TRUE(input.hasFocus());

    input.returnKey(ReturnKey::Done);
    shell->pressReturn();
    EXPECT_EQ(heard(), Log{"hides 280"});
}

TEST_F(KeyboardReports, ItStaysUpBetweenTwoInputsAndSwallowsTouches) {
    Context& page = openWithKeyboardUp();
    TextInput second;
    page.window().add(second);
    page.window().add(View().fillParent().onTap(note("tap")));

    second.focus();
    tap({10, 800});
    EXPECT_EQ(heard(), Log{});
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(KeyboardReports, ItGoesDownWhenItsInputLeaves) {
    openWithKeyboardUp();
    input.removeFromParent();

    EXPECT_EQ(heard(), Log{"hides 280"});
    EXPECT_TRUE(shell->keyboardFrame().empty());
}

TEST_F(KeyboardReports, ItGoesDownUnderANewPageAndTheCoveredOneCannotRaiseIt) {
    openWithKeyboardUp();
    shell->open({"Next"});
    input.focus();

    EXPECT_EQ(heard(), (Log{"hides 280", "page disappears", "next appears"}));
}

TEST_F(KeyboardReports, ItGoesDownBeforeItsWindowAndAClosedPageCannotRaiseIt) {
    Context& page = openWithKeyboardUp();
    page.window().onDestroy([this] { input.focus(); });
    page.after(1, [this] { input.focus(); });
    page.navigator().close();

    EXPECT_EQ(heard(1), (Log{"hides 280", "page disappears", "page destroyed"}));
    EXPECT_EQ(shell->focusedInput(), nullptr);
}

TEST_F(KeyboardReports, TheReturnKeyIsHeldBackWhileInputIsBlocked) {
    openWithKeyboardUp();
    input.returnKey(ReturnKey::Send).onReturn(note("return"));

    shell->setInputBlocked(true);
    shell->pressReturn();
    EXPECT_EQ(heard(), Log{});
    shell->setInputBlocked(false);
    shell->pressReturn();
    EXPECT_THAT(heard(), testing::Contains("return"));
}

}  // namespace
}  // namespace kovira
