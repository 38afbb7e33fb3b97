/*
 * Checks the small controls that pages share, each placed on a blank page: the next button, the
 * tick row, the title bar and the list footer. The tests keep a handle to the control or its list
 * and read state and position from it after taps, scrolls or a change of focus. settle comes
 * before measuring, so that layout and movement have finished.
 */
#include "host/view/text_input.h"
#include "pages/common/foot_cell.h"
#include "pages/common/kit.h"
#include "pages/common/next_view.h"
#include "pages/common/tick_row.h"
#include "pages/common/title_bar.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using Controls = PageTest;

TEST_F(Controls, TheNextButtonRidesOnTheKeyboardUnlessAndroidLeavesItNoRoom) {
    struct Case {
        Platform platform;
        Size screen;
        bool rises;
    };
    // On Android a height of 494 is still too little and 495 is enough. iOS has no such limit, so
    // the button rises at 494 there.
    for (const auto& [platform, screen, rises] : {Case{Platform::Android, {360, 494}, false},
                                                  {Platform::Android, {360, 495}, true},
                                                  {Platform::IOS, {360, 494}, true},
                                                  {Platform::IOS, {390, 844}, true}}) {
        startOn(platform, screen);
        Context& context = openBlankPage();
        TextInput input;
        const View button = context.make<NextView>().nextView();
        context.window().add(ZStack{input, button}.fillParent());
        // Measures from a point 60 below the button's top down to the foot of the screen: 30 at
        // rest, and the keyboard's height plus 15 when raised.
        const auto margin = [&, height = screen.height] { return height - button.toWindow({0, 60}).y; };

        input.focus();
        settle();
        EXPECT_DOUBLE_EQ(margin(), rises ? shell().keyboardFrame().height + 15 : 30);
        input.unfocus();
        settle();
        EXPECT_DOUBLE_EQ(margin(), 30);
    }
}

TEST_F(Controls, ATickRowFlipsByItsWordsOnlyIfTheyAreMeantTo) {
    for (const bool wordsFlip : {true, false}) {
        const TickRow::Options options{
            .tickedIcon = appImage("icon_select"), .untickedIcon = appImage("icon_unselect"), .wordsFlip = wordsFlip};
        const TickRow row = TickRow(Label("邀请我的朋友").font(14), options).gravity(Center);
        openBlankPage().window().add(row);
        settle();
        EXPECT_TRUE(row.isTicked());

        tap("icon_select");
        EXPECT_FALSE(row.isTicked());
        // The icon has just unticked the row. If the words flip it, this tap ticks it again,
        // otherwise it stays unticked, so the state ends up equal to wordsFlip.
        tryTap("邀请我的朋友");
        EXPECT_EQ(row.isTicked(), wordsFlip);
    }
}

TEST_F(Controls, TheTitleBarStaysBelowTheStatusBarAndItsControlsClose) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        Context& context = openBlankPage();
        context.window().add(TitleBar(context, "设置").back().trailing(Label("完成")));
        settle();
        EXPECT_DOUBLE_EQ(boxOf("设置").y, context.device().statusBarHeight);
        // 195 is half of the 390 wide default screen: the title stays in the middle although the
        // controls beside it differ in width.
        EXPECT_DOUBLE_EQ(boxOf("设置").center().x, 195);
        tap("icon_back");
        EXPECT_TRUE(isClosed());
    }
    Context& context = openBlankPage();
    context.window().add(TitleBar(context).close());
    settle();
    tap("close.png");
    EXPECT_TRUE(isClosed());
}

TEST_F(Controls, AFooterTakesItsHeightOrTheUsualOne) {
    // Rows count from 1, so the first footer has the usual height and the second the 100 passed to
    // cell.
    List list = List()
                    .rowCount([] { return 2; })
                    .reuseId([](int row) { return row == 1 ? "usual" : "short"; })
                    .cell<FootCell>("usual", FootCell::fillData)
                    .cell<FootCell>("short", FootCell::fillData, 100.0)
                    .size(MatchParent, 50);
    openBlankPage().window().add(list);
    settle();
    scroll(1000);
    // The scroll stops at the end of the content: 150 for the usual footer plus 100, less the 50
    // that the list itself shows, makes 200.
    EXPECT_DOUBLE_EQ(list.offset(), 150 + 100 - 50);
}

}  // namespace
}  // namespace kovira
