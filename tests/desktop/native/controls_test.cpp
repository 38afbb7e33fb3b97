/*
 * Drives the comment bar and the outline switch as a user would and compares what their callbacks
 * report with what the screen shows. openBar starts the platform, lays the bar over a button and a
 * row, and records the callbacks as words in one list. The cases then raise and hide the keyboard
 * by different ways and check the order of those words and the places of the texts. The switch
 * needs no such setup and uses the plain page fixture.
 */
#include "host/native/kv_comment_view.h"
#include "host/native/kv_outline_switch.h"
#include "host/native/kv_toast.h"
#include "host/shell/context.h"
#include "host/view/label.h"
#include "host/view/stack.h"
#include "support/page_test.h"

namespace kovira {
namespace {

/// Between the text field and the bar's edges.
constexpr double FIELD_INSET = 8;
// Left between the bottom of the answered row and the top of the bar. With the field's inset the
// field starts 16 below the row: 8 for this gap and 8 inside the bar.
constexpr double ANCHOR_GAP = 8;

/// A bar as the pages place it, over a button at the top and a row at the bottom.
class InputBar : public PageTest {
protected:
    KVCommentView openBar(Platform platform) {
        startOn(platform);
        heard.clear();
        // Kept for the cases that need the page's toast or window later; it is null until openBar
        // has run.
        page = &openBlankPage();
        KVCommentView bar(*page);
        // On iOS the bar is a strip 90 high, on Android it covers its whole parent, so there it
        // must let touches through to what lies below.
        bar.size(MatchParent, platform == Platform::IOS ? 90 : MatchParent)
            .gravity(Bottom)
            .setPlaceholder("发布评论")
            .setOverlayViewColor(BLACK.withAlpha(0.4))
            .setSendCommentCallback([this](const std::string& text) { heard.push_back("send " + text); })
            .setBeginShowKeyboardCallback([this] { heard.emplace_back("show"); })
            .setBeginDismissKeyboardCallback([this, bar]() mutable {
                heard.emplace_back("dismiss");
                // Dismisses again from within the callback, as a page may do. The bar must neither
                // recurse nor report a second time.
                bar.dismissKeyboard();
            });
        // The margin of 100 keeps the row 10 clear of the 90 high iOS bar while the keyboard is
        // down.
        row = Label("最后一条").gravity(Bottom).marginBottom(100);
        list = ZStack{Label("按钮").marginTop(80).onTap([this] { heard.emplace_back("button"); }), row}.fillParent();
        page->window().add(ZStack{list, bar}.fillParent());
        settle();
        return bar;
    }

    Context* page = nullptr;
    View list;
    View row;
    std::vector<std::string> heard;
};

TEST_F(InputBar, RidesOnTheKeyboardAndSendsByKeyAndButton) {
    for (const Platform platform : PLATFORMS) {
        // Without automatic dismissal the keyboard and the text stay after sending, so the same
        // text can be sent again by the button.
        KVCommentView bar = openBar(platform).setMaxLength(3).setHasSendAutoDismiss(false);
        const Rect resting = boxOf("发布评论");
        EXPECT_GT(resting.y, 740);

        tap("发布评论");
        EXPECT_NEAR(boxOf("发布评论").bottom(), shell().keyboardFrame().y - FIELD_INSET, 1);
        // The field is still empty here, and the expected list has no entry for this key press.
        pressReturn();
        // Four characters against a limit of three: the last is cut and 好看极 is sent.
        type("好看极了");
        pressReturn();
        tap("↑");
        page->toast().showLoading();
        // Return and the button are both tried under the loading indicator, which must swallow
        // them; otherwise the list would hold four sends instead of two.
        driver().pressReturn();
        driver().tap("↑");
        page->toast().endLoading();
        back();
        EXPECT_THAT(heard, ElementsAre("show", "send 好看极", "send 好看极", "dismiss"));
        EXPECT_EQ(boxOf("好看极"), resting);
    }
}

TEST_F(InputBar, FindsTheKeyboardFromInsideASheet) {
    // The sheet's height and the margin of 120 put the bar's parent away from the screen's origin,
    // so the bar has to convert the keyboard's place into its own coordinates.
    shell().present("Comments", Presentation::sheet(600), [](Context& sheet) {
        KVCommentView bar = KVCommentView(sheet).size(MatchParent, 90).gravity(Bottom).setPlaceholder("发布评论");
        sheet.window().add(ZStack{bar}.fillParent().marginTop(120).clips());
    });
    settle();
    tap("发布评论");
    EXPECT_NEAR(boxOf("发布评论").bottom(), shell().keyboardFrame().y - FIELD_INSET, 1);
}

TEST_F(InputBar, ReportsEveryHidingOnce) {
    for (const Platform platform : PLATFORMS) {
        KVCommentView bar = openBar(platform).setText("你好");
        // Return belongs here because automatic dismissal is left on, so sending 你好 also hides the
        // keyboard.
        const std::function<void()> hidings[] = {
            [&] { bar.dismissKeyboard(); },
            [&] { back(); },
            [&] {
                tapAt({200, 300});
            },
            [&] { pressReturn(); },
        };
        for (const auto& hide : hidings) {
            heard.clear();
            bar.showKeyboard();
            settle();
            hide();
            // A further dismissal after the keyboard is already going down must add no second
            // report.
            bar.dismissKeyboard();
            EXPECT_EQ(std::ranges::count(heard, "dismiss"), 1);
            EXPECT_FALSE(isKeyboardUp());
        }
    }
}

TEST_F(InputBar, LetsTouchesThroughButForTheDimmingOnIOS) {
    for (const Platform platform : PLATFORMS) {
        KVCommentView bar = openBar(platform);
        tap("按钮");
        bar.showKeyboard();
        settle();
        tapAt(boxOf("按钮").center());
        // The second tap hits the same point with the keyboard up. On iOS the dimming takes it and
        // dismisses; on Android it reaches the button again.
        EXPECT_THAT(heard, ElementsAre("button", "show", platform == Platform::IOS ? "dismiss" : "button"));
    }
}

TEST_F(InputBar, StartsGoneAndSendsAnEmptyTextByItsTextButton) {
    KVCommentView bar = openBar(Platform::Android);
    // The bar starts hidden and only the new show callback brings it back, so showKeyboard must
    // work on a hidden bar. That callback replaces the one from openBar, which is why no "show" is
    // heard.
    bar.gone()
        .setMaxLength(30)
        .setHasShowContentCount(true)
        .setHasShowSendIcon(false)
        .setHasShowSendTextBtn(true)
        .setHasContentEmpty(true)
        .setHasSendAutoDismiss(false)
        .setBeginShowKeyboardCallback([bar]() mutable { bar.gone(false); })
        .showKeyboard();
    settle();
    tap("发送");
    type("我是小明");
    EXPECT_THAT(heard, ElementsAre("send "));
    // 我是小明 is four characters of the thirty allowed.
    EXPECT_TRUE(shows("4/30"));
    EXPECT_FALSE(shows("↑"));
}

TEST_F(InputBar, KeepsTheAnsweredRowInSightWhileTheKeyboardIsUp) {
    KVCommentView bar = openBar(Platform::IOS);
    const Rect resting = boxOf("最后一条");
    // The second pass asks again for a row that has already been moved; shifting it by the same
    // distance once more would break the check.
    for (int time = 1; time <= 2; ++time) {
        bar.moveComment(list, row);
        settle();
        EXPECT_NEAR(boxOf("最后一条").bottom() + ANCHOR_GAP, boxOf("发布评论").y - FIELD_INSET, 1);
    }
    back();
    EXPECT_EQ(boxOf("最后一条"), resting);
}

TEST_F(InputBar, AskedOutsideAWindowItLeavesTheKeyboardDownForGood) {
    KVCommentView bar = openBar(Platform::IOS);
    bar.removeFromParent();
    bar.showKeyboard();
    // A request made while the bar is in no window is dropped, not kept until the bar is added.
    page->window().add(bar);
    settle();
    EXPECT_FALSE(isKeyboardUp());
}

using OutlineSwitch = PageTest;

TEST_F(OutlineSwitch, TellsOnlyOfTheUsersTaps) {
    Context& page = openBlankPage();
    std::vector<bool> heard;
    KVOutlineSwitch toggle(page);
    // The status is set after the callback, so a call from setStatus would show up in the list as
    // an extra true.
    page.window().add(toggle.gravity(Center).setTapCallback([&](bool on) { heard.push_back(on); }).setStatus(true));
    settle();
    EXPECT_TRUE(toggle.getStatus());

    tapAt(toggle.toWindow({10, 10}));
    EXPECT_FALSE(toggle.getStatus());
    EXPECT_THAT(heard, ElementsAre(false));
}

}  // namespace
}  // namespace kovira
