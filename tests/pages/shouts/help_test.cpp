/*
 * Opens the two shout help sheets and checks their text, their pageshow analytics and the close
 * event that each posts to the app when it goes.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

using ShoutHelp = PageTest;

TEST_F(ShoutHelp, TheLockScreenSheetTellsTheAppWhenItHasClosed) {
    startOn(Platform::Android);
    open("speakerhelp/indexNuv");
    EXPECT_EQ(texts().front(), "如何锁屏收听到朋友喊话");
    EXPECT_THAT(texts(), SizeIs(8));
    EXPECT_THAT(tracked("audio_help_pageshow"), ElementsAre(Map()));
    pullDown(300);
    EXPECT_THAT(posted("SHOUT_FEED_SUB_CLOSE"), ElementsAre(envelope(1)));
}

TEST_F(ShoutHelp, TheUnlockSheetStaysOpenUnderTheFeedbackPage) {
    open("speakerhelp/newIndexNuv");
    EXPECT_EQ(texts().front(), "如何解锁朋友的Kovira");
    EXPECT_THAT(tracked("unlock_friend_kovira_pageshow"), ElementsAre(Map()));
    tap("点击去反馈");
    EXPECT_THAT(opened("ProductRecommendationsPage"), ElementsAre(Map{{"source", "zyl"}}));
    back();
    // The sheet still lies beneath the feedback page, so coming back from there must not have told
    // the app of a closing.
    EXPECT_THAT(posted("SHOUT_FEED_SUB_CLOSE"), IsEmpty());

    tap("close.png");
    EXPECT_THAT(posted("SHOUT_FEED_SUB_CLOSE"), ElementsAre(envelope(1)));
}

}  // namespace
}  // namespace kovira
