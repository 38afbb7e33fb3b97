/*
 * Shows a help sheet with one row of each of three kinds over a blank page and works it by taps
 * and pulls. The fixture's openSheet builds the sheet and lets it settle, so each test starts from
 * a freshly shown one.
 */
#include "pages/common/help_sheet/help_sheet.h"

#include "pages/common/help_sheet/help_list.h"
#include "support/page_test.h"

namespace kovira {
namespace {

class Help : public PageTest {
protected:
    void openSheet() {
        Context& context = openBlankPage();
        HelpSheet().show(context,
                         helpList(context, {StepData{"方案一", "打开通知权限，并允许应用在后台运行"},
                                            StepDataArrow{"方案二", "点击去反馈", R"({"pageName":"Feedback"})"},
                                            ExplainData{"静音时不会自动播放"}}));
        settle();
    }
};

TEST_F(Help, OnlyTheArrowRowOpensItsRoute) {
    openSheet();
    tryTap("方案一");
    tryTap("静音时不会自动播放");
    EXPECT_THAT(journal.routes, IsEmpty());
    EXPECT_NEAR(boxOf("方案二").y - boxOf("打开通知权限，并允许应用在后台运行").bottom(), 60.5, 0.01);

    tap("点击去反馈");
    EXPECT_THAT(opened("Feedback"), SizeIs(1));
    back();
    EXPECT_FALSE(isClosed());
}

TEST_F(Help, ClosesByItsIconOrAPullOnBothPlatforms) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openSheet();
        tap("close.png");
        EXPECT_TRUE(isClosed());

        openSheet();
        // A pull of 30 leaves the sheet open and one of 300 closes it, so the threshold lies in
        // between.
        pullDown(30);
        EXPECT_FALSE(isClosed());
        pullDown(300);
        EXPECT_TRUE(isClosed());
    }
}

}  // namespace
}  // namespace kovira
