// The calls of the post prompts and sharing pages, and of the widget guides and app prompts.

#include "whole/no_answer.h"

namespace kovira {
namespace {

/// Opens a feed card that can be dismissed, and dismisses it.
Story::Steps dismissing(std::string entry) {
    // The entry is moved into the closure since the steps outlive this call; the two card reports
    // differ in nothing but this page name.
    return [entry = std::move(entry)](Story& story) {
        story.open(entry, {.extraInitMap = {{"type", "ad"}, {"feedId", "f1"}}});
        // The picture and the "确认" after it make up one dismissal, in this order. Both taps belong
        // to the steps, so the report that gets no answer is the one this dismissal sends.
        story.tap("kovira_banner_close3.png");
        story.tap("确认");
    };
}

/// The page says "网络异常" once and stays, as it was before the call.
void saysNetworkErrorAndStays(Story& story) {
    // The whole list is compared, so a second toast or one with other words fails as well as none
    // at all.
    EXPECT_EQ(story.toasts(), std::vector<std::string>{"网络异常"});
    // Urge and MakePublic repeat their last tap on this same page, which they could not do had it
    // closed.
    EXPECT_FALSE(story.isClosed());
}

/// The card is asked away all the same, without a word.
void cardDeleted(Story& story) {
    EXPECT_TRUE(story.toasts().empty());
    // The event must go out exactly once although the report was lost, since the user's wish to be
    // rid of the card does not depend on the server having heard of it. The size is unsigned,
    // hence 1U.
    EXPECT_EQ(story.posted("FeedBanner_deleteFeed").size(), 1U);
}

// Rows may share a path, as the two card reports do, but not a name. Where the steps tap twice and
// the retry once, as in Urge, the first tap's choice has to outlast the failure: "苏念" stays picked
// and only "戳ta更新" is tapped again. PublicSheetShown gives no failure check, retry or toast of its
// own, because losing that request should leave no trace on the page.
INSTANTIATE_TEST_SUITE_P(Prompts, NoAnswer,
                         testing::Values(Call{.name = "CardReport",
                                              .path = "/ext/kovira/notify/popupReport",
                                              .steps = dismissing("feedbanner/index"),
                                              .failure = cardDeleted},
                                         Call{.name = "SecondCardReport",
                                              .path = "/ext/kovira/notify/popupReport",
                                              .steps = dismissing("feedbanner2/index"),
                                              .failure = cardDeleted},
                                         Call{.name = "ShareChats",
                                              .path = "/ext2/kovira/im/login/sessionList",
                                              .steps = opening("sharefeed/index"),
                                              .failure =
                                                  [](Story& story) {
                                                      EXPECT_TRUE(story.toasts().empty());
                                                      // A list that never came looks the same as an empty
                                                      // one: the page says that there are no chats and
                                                      // raises no toast.
                                                      EXPECT_TRUE(story.shows("当前没有聊天哦"));
                                                      // This is the chat that the Share row taps once the
                                                      // list is answered, so its absence shows that no
                                                      // list was taken.
                                                      EXPECT_FALSE(story.shows("夏知秋"));
                                                  }},
                                         Call{.name = "Share",
                                              .path = "/ext2/kovira/group/shareFeed",
                                              .steps = tapping("sharefeed/index", {"夏知秋", "确定"}),
                                              .again =
                                                  [](Story& story) {
                                                      // Sharing is repeated from the choice of the chat
                                                      // on, not just from the confirmation.
                                                      story.tap("夏知秋");
                                                      story.tap("确定");
                                                  },
                                              .failure =
                                                  [](Story& story) {
                                                      saysNetworkErrorAndStays(story);
                                                      // This event would announce that the sharing page is
                                                      // done, which a lost share must not do.
                                                      EXPECT_TRUE(story.posted("ShareFeedPageClose").empty());
                                                      // The chat has to be still listed, or the retry
                                                      // would have nothing to tap.
                                                      EXPECT_TRUE(story.shows("夏知秋"));
                                                  }},
                                         Call{.name = "Urge",
                                              .path = "/ext2/kovira/feed/recallFriend",
                                              .steps = tapping("urgepublish/indexNuv", {"苏念", "戳ta更新"}),
                                              .again = tappingOn("戳ta更新"),
                                              .failure = saysNetworkErrorAndStays},
                                         Call{.name = "PublicSheetShown",
                                              .path = "/ext/kovira/home/popShow",
                                              .steps = opening("PublicFeedDialog/indexNuv")},
                                         Call{.name = "MakePublic",
                                              .path = "/ext2/kovira/feed/setPublic",
                                              .steps = tapping("PublicFeedDialog/indexNuv", {"最近三个月"}),
                                              .again = tappingOn("最近三个月"),
                                              .failure =
                                                  [](Story& story) {
                                                      saysNetworkErrorAndStays(story);
                                                      // The posts were not made public as far as the page
                                                      // knows, so success must not be announced. The
                                                      // helper above has already checked the single toast
                                                      // and the open page.
                                                      EXPECT_TRUE(story.posted("FEED_PUBLIC_SUCCESS").empty());
                                                  }}),
                         nameOf);

// The alert reports its showing to the same path as PublicSheetShown. With neither a failure check
// nor toasts given, the row stands for a request whose loss the user should not notice.
INSTANTIATE_TEST_SUITE_P(Guides, NoAnswer,
                         testing::Values(Call{.name = "UpdateAlertShown",
                                              .path = "/ext/kovira/home/popShow",
                                              .steps = opening("appversionupdate/newIndexNuv")}),
                         nameOf);

}  // namespace
}  // namespace kovira
