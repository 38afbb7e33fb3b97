/*
 * Tests the invite sheet, which gets a code and shares it to the tapped channel, and the two
 * sheets of an upgrade. A successful activation closes the qualify sheet and opens the one with
 * the slots, whose invite button leads to the friends page with the invite sheet over it. Calls,
 * posted events and tracked events tell which of these steps ran.
 */
#include "host/view/node.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SHARE_CODE = "/ext/kovira/relation/shareCodeV2";
constexpr const char* ACTIVATE = "/ext/kovira/relation/activeList";

using InviteSheet = PageTest;

TEST_F(InviteSheet, SharesWithTheOpenersParametersAndCloses) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.reply(SHARE_CODE, ok(Map{{"code", "K1"}}));
        // Has to arrive twice: as the parameters of the code request and, turned into JSON, as the
        // last argument of shareCode.
        const Map room{{"groupId", "g1"}};
        openRoute(
            {"InviteAlertViewController", {{"logSource", "activityLumo"}, {"apiParams", room}, {"logMap", room}}});
        EXPECT_THAT(texts(), ElementsAre("邀请朋友们来Kovira", "拍照贴到TA们的屏幕", "微信群", "微信", "QQ群", "QQ",
                                         "朋友圈", "QQ空间", "复制口令", "取消"));
        tap("朋友圈");

        EXPECT_THAT(server.requests(SHARE_CODE), ElementsAre(room));
        EXPECT_THAT(called("KVShareUtil.shareCode"),
                    ElementsAre(Array{"activityLumo", "wechatCircle", R"({"code":"K1"})", toJson(room)}));
        EXPECT_THAT(posted("SHARE_CODE_CLICK").at(0).map("event_msg").text("share_model"),
                    testing::HasSubstr(R"("channelType":"wechatCircle")"));
        EXPECT_THAT(posted("REFRESH_TASK_TICKETS"), ElementsAre(envelope(13, Map())));
        // Posted on Android alone, though the sheet closes on both platforms.
        EXPECT_THAT(posted("CLOSE_DIALOG_FRAGMENT"), SizeIs(platform == Platform::Android ? 1 : 0));
        EXPECT_THAT(tracked("friend_invite_window_show"), ElementsAre(Map{{"source", "activityLumo"}}));
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(InviteSheet, AsksAgainAfterASilentlyFailedPrefetch) {
    // The request made on opening fails without a word, so the single toast below belongs to the
    // one the tap makes.
    server.reply(SHARE_CODE, refusal(1, "稍后再试"));
    open("InviteAlertViewController");
    tap("微信");
    EXPECT_THAT(toasts(), ElementsAre("稍后再试"));
    EXPECT_FALSE(isClosed());

    // Success without a code is enough here: an empty object is shared. The strip on the friends
    // page would hold back instead.
    server.reply(SHARE_CODE, ok());
    tap("QQ");
    EXPECT_THAT(called("KVShareUtil.shareCode"), ElementsAre(Array{"friend_page_top", "qq", "{}", "{}"}));
    // The opener activityLumo got this event after sharing; this sheet, opened without parameters,
    // shares too but must not post it.
    EXPECT_THAT(posted("REFRESH_TASK_TICKETS"), IsEmpty());
}

class Upgrade : public PageTest {
protected:
    /// The whole height of a label, also of what lies outside the view.
    double heightOf(std::string_view text) {
        for (const desktop::Sighting& sighting : driver().sightings()) {
            if (sighting.name == text) return sighting.node->frame().height;
        }
        // The 0 returned after this makes the caller's comparison fail as well, where a null node
        // would crash.
        ADD_FAILURE() << text << " is not in view";
        return 0;
    }
};

TEST_F(Upgrade, QualifyingLeadsToTheSlotsAndOnToTheFriendsPagesInviteSheet) {
    // The opener's count is 2 and the reply's friendsCount 1; the qualify sheet's events must keep
    // to the opener's.
    open("friendupgrade/QualifyIndexNuv", {.extraInitMap = {{"buttonText", "升级"}, {"friendsCnt", 2}}});
    server.reply(ACTIVATE, refusal(1, "还不能升级"));
    tap("升级");
    EXPECT_THAT(toasts(), ElementsAre("还不能升级"));

    server.reply(
        ACTIVATE,
        ok(Map{{"friends", Array{"https://x/a.png"}}, {"canInvite", 2}, {"canUpgrade", 1}, {"friendsCount", 1}}));
    tap("升级");
    EXPECT_TRUE(isClosed());
    // One friend's picture, then canInvite gives two empty places and canUpgrade one more.
    EXPECT_THAT(pictures(), ElementsAre("a.png", "can_add_empty_avatar.png", "can_add_empty_avatar.png",
                                        "can_upgrade_empty_avatar.png"));
    EXPECT_THAT(tracked("kovira-show-feed.feed_detail-window.is_update"), ElementsAre(Map{{"friend_num", "2"}}));
    // Both taps are tracked, the refused one included. The key is friend_nums here but friend_num
    // in the show event.
    EXPECT_EQ(tracked("kovira-click-feed.feed_detail-window.is_update"), std::vector(2, Map{{"friend_nums", "2"}}));

    tap("去邀请");
    tap("取消");
    // Coming back to the friends page must not open the invite sheet again, so only one show event
    // is expected.
    leaveAndReturn();
    EXPECT_EQ(topWindow(), "friendlist/indexNuv");
    EXPECT_THAT(tracked("friend_invite_window_show"), ElementsAre(Map{{"source", "friend_update"}}));
}

TEST_F(Upgrade, ALongDescriptionScrollsWithinTheSheetAndKeepsEveryLine) {
    std::string description;
    for (int sentence = 0; sentence < 8; ++sentence) {
        description += "升级后你可以拥有更多的朋友位，邀请更多的同学和朋友来Kovira一起分享照片。";
    }
    for (const Platform platform : PLATFORMS) {
        SCOPED_TRACE(platform == Platform::IOS ? "iOS" : "Android");
        startOn(platform, {320, 568});
        open("friendupgrade/QualifyIndexNuv",
             {.extraInitMap = {{"title", "朋友位可以升级啦"}, {"subtitle", description}, {"buttonText", "升级"}}});
        // Measured before scrolling, to compare with afterwards: only the text may move inside its
        // room, while that room and the button stay in place.
        const Rect button = boxOf("升级");
        const Rect inView = boxOf(description);
        EXPECT_LE(button.bottom(), 568);
        EXPECT_LE(boxOf("朋友位可以升级啦").bottom(), inView.y);
        EXPECT_LE(inView.bottom(), button.y);
        // Every line is laid out, more than the room shows, and the rest scrolls into it.
        EXPECT_GT(heightOf(description), inView.height + 100);

        scroll(2000);
        EXPECT_EQ(boxOf(description), inView);
        EXPECT_EQ(boxOf("升级"), button);
        tap("升级");
        EXPECT_EQ(server.count(ACTIVATE), 1);
    }
}

TEST_F(Upgrade, TheSuccessSheetTellsUnreadableDataFromEmptyData) {
    // Unreadable text is told as -1, but readable data without a friend count as 0, even next to a
    // huge canInvite. The number 2.5 keeps its fraction, and the text "7" is no number and gives
    // 0.
    for (const char* data :
         {"[", "{}", R"({"canInvite":9000000000000})", R"({"friendsCount":2.5})", R"({"friendsCount":"7"})"}) {
        openRoute({"ACTIVE_SUCCESS_GOTO", {{"extraInitMapStr", data}}});
    }
    EXPECT_THAT(tracked("kovira-show-relation.friend_page-float.update_suc"),
                ElementsAre(Map{{"friend_num", "-1"}}, Map{{"friend_num", "0"}}, Map{{"friend_num", "0"}},
                            Map{{"friend_num", "2.5"}}, Map{{"friend_num", "0"}}));
}

TEST_F(Upgrade, TheQualifySheetTellsTheFriendCountAsItCame) {
    // Both of this sheet's events follow one rule: a number is told as it came, while a text or no
    // value at all becomes "0".
    for (const Value& count : {Value(2.5), Value("3"), Value()}) {
        SCOPED_TRACE(toJson(count));
        startOn(Platform::IOS);
        open("friendupgrade/QualifyIndexNuv", {.extraInitMap = Map{{"buttonText", "升级"}, {"friendsCnt", count}}});
        server.reply(ACTIVATE, refusal(1, "还不能升级"));
        tap("升级");
        const std::string expected = count == Value(2.5) ? "2.5" : "0";
        EXPECT_THAT(tracked("kovira-show-feed.feed_detail-window.is_update"),
                    ElementsAre(Map{{"friend_num", expected}}));
        EXPECT_THAT(tracked("kovira-click-feed.feed_detail-window.is_update"),
                    ElementsAre(Map{{"friend_nums", expected}}));
    }
}

}  // namespace
}  // namespace kovira
