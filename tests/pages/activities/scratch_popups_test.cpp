/*
 * Tests the windows around a scratch card: the received-card alert, the payout notice, the invite
 * sheet, the share sheet and the list of people who scratched it. Each test opens a window with
 * its start data, taps or scrolls, and compares the server requests, tracking and posted events
 * with what that data should lead to. Held requests let a test act while an answer is outstanding,
 * and the answer is the one set when the request is released. Opening without options supplies
 * sample data, whereas an explicit {} opens a window with none.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* INVITE = "/ext2/kovira/guaguale/activity/inviteFriend";
constexpr const char* SHARE_CODE = "/ext/kovira/relation/shareCodeV2";
constexpr const char* SHARE_CLICK = "/ext2/kovira/guaguale/activity/shareClick";
constexpr const char* SCRATCH_LIST = "/ext2/kovira/guaguale/activity/scratchList";

// The scene is the same for these windows; extra tells them apart and is an empty string when the
// window was given none.
Map showReport(std::string_view extra) {
    return {{"scene", "guaguale"}, {"extra", extra}};
}

using ScratchPopups = PageTest;

TEST_F(ScratchPopups, TheReceivedCardAlertLeadsToItsRoute) {
    open("scrapingactivity/guagualeIndexNuv");
    EXPECT_THAT(texts(), ElementsAre("苏念送了你一张刮刮乐", "里面藏着6个奖品，试试你的手气", "去看看"));
    tap("去看看");
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(showReport("received-card-u2")));
    EXPECT_THAT(tracked("guaguale_scratch_window_click"),
                ElementsAre(Map{{"invite_id", "u2"}, {"card_id", "card-u2"}}));
    EXPECT_TRUE(isClosed());
    // The alert closes itself and its route opens, so the window now on top is a different one.
    EXPECT_EQ(topWindow(), "scrapingactivity/awardIndexNuv");
}

TEST_F(ScratchPopups, ThePayoutNoticeDefaultsOnlyAbsentTexts) {
    // The report that the notice was shown gets no answer. The request is still counted, but the
    // user must see no toast about it.
    server.drop(POP_SHOW);
    // The title is absent and gets its default text. The desc is present but empty, so it stays
    // empty.
    open("scrapingactivity/awardFailIndexNuv", {.extraInitMap = {{"desc", ""}}});
    EXPECT_THAT(texts(), ElementsAre("红包发放失败通知", "我知道了"));
    tap("我知道了");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(showReport("")));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(ScratchPopups, ThePayoutNoticeScrollsLongTextsAboveItsButton) {
    std::string title;
    std::string desc;
    for (int times = 0; times < 40; ++times) {
        // The title is repeated 8 times and the description 40, enough to overflow each screen
        // size tried.
        if (times < 8) title += "红包发放失败通知";
        desc += "因您的支付宝信息错误，红包未发放成功。";
    }
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            open("scrapingactivity/awardFailIndexNuv", {.extraInitMap = {{"title", title}, {"desc", desc}}});
            EXPECT_GE(boxOf(title).y, window().safeArea().top) << "the title ran under the status bar";
            // Scrolling far past the end reaches the last line, where the description must finish
            // above the button and not beneath it.
            scroll(10000);
            EXPECT_FALSE(shows(title));
            EXPECT_LT(boxOf(desc).bottom(), boxOf("我知道了").y);
            tap("我知道了");
            EXPECT_TRUE(isClosed());
        }
    }
}

TEST_F(ScratchPopups, TheInviteSheetGoesOnOnceTheServerHasInvited) {
    open("scrapingactivity/inviteIndexNuv");
    EXPECT_EQ(boxOf("u4.png").x - boxOf("u2.png").x, 162);
    server.hold(INVITE);
    server.reply(INVITE, refusal(1, "今天邀请过了"));
    tap("我也做一张");
    // While the invitation is outstanding the button takes no second tap, which would invite
    // twice.
    EXPECT_FALSE(tryTap("我也做一张"));
    release(INVITE);
    EXPECT_THAT(toasts(), ElementsAre("今天邀请过了"));

    // Restoring brings back the normal reply, and the request still has to be released before the
    // sheet goes on.
    server.restore(INVITE);
    tap("我也做一张");
    release(INVITE);
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(topWindow(), "scrapingactivity/makeIndexNuv");
    EXPECT_EQ(server.last(INVITE), (Map{{"scene", "friend_created"}}));
    // Both accepted taps are tracked, the refused invitation included, but the blocked one is not.
    // The show report below is sent once however often the button is tapped.
    EXPECT_EQ(tracked("guaguale_invite_create_window_click"),
              std::vector(2, Map{{"invite_id", "u2,u3,u4"}, {"is_send_friend", "1"}}));
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(showReport("invite-u2")));
}

TEST_F(ScratchPopups, TheUntickedInviteSheetInvitesNobody) {
    // Without start data the tracked invite_id is empty instead of "u2,u3,u4".
    open("scrapingactivity/inviteIndexNuv", {});
    tap("邀请我的朋友一起打榜");
    EXPECT_TRUE(shows("ic_invite_uncheckd.webp"));
    // Once unticked, the button reads 去看看 and closes the sheet without calling INVITE.
    tap("去看看");
    EXPECT_TRUE(isClosed());
    EXPECT_EQ(server.count(INVITE), 0);
    EXPECT_THAT(tracked("guaguale_invite_create_window_click"),
                ElementsAre(Map{{"invite_id", ""}, {"is_send_friend", "0"}}));
}

using ScratchShare = PageTest;

TEST_F(ScratchShare, SharesAtOnceWithThePrefetchedData) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        // Set before opening, because the sheet fetches the code as it opens; the tap then shares
        // without a second request.
        server.reply(SHARE_CODE, ok(Map{{"code", "K1"}}));
        const Map apiParams{{"scene", "mine"}, {"cardId", 7}, {"positionId", "2"}, {"other", "x"}};
        open("scrapingactivity/shareIndexNuv",
             {.extraInitMap = {{"logSource", "card"}, {"apiParams", apiParams}, {"logMap", Map{{"a", "b"}}}}});
        EXPECT_THAT(texts(), ElementsAre("邀请朋友们来Kovira", "拍照贴到TA们的屏幕", "微信", "朋友圈", "取消"));
        tap("朋友圈");

        EXPECT_THAT(server.requests(SHARE_CODE), ElementsAre(apiParams));
        // cardId is sent as guagualeId and positionId as position, while other is left out. The
        // code request above passes all four through unchanged. The number 7 stays a number.
        EXPECT_EQ(server.last(SHARE_CLICK), (Map{{"scene", "mine"}, {"guagualeId", 7}, {"position", "2"}}));
        // The arguments are the log source, the channel, then the fetched data and the log map,
        // both as JSON text.
        EXPECT_THAT(called("KVShareUtil.shareCode"),
                    ElementsAre(Array{"card", "wechatCircle", R"({"code":"K1"})", R"({"a":"b"})"}));
        EXPECT_THAT(posted("SHARE_CODE_CLICK_SCRAPING"), ElementsAre(envelope(15, Map())));
        EXPECT_THAT(tracked("guaguale_share_window"),
                    ElementsAre(Map{{"source", "mine"}, {"channel", "wechat/wechatCircle"}}));
        EXPECT_THAT(tracked("guaguale_share_suc"),
                    ElementsAre(Map{{"source", "mine"}, {"channel", "wechatCircle"}, {"card_id", 7}}));
        EXPECT_THAT(posted("CLOSE_DIALOG_FRAGMENT"), IsEmpty());
        EXPECT_TRUE(isClosed());
    }
}

TEST_F(ScratchShare, TapsThatWaitForTheDataShareOnceAndNeverAfterTheClose) {
    for (const bool cancels : {false, true}) {
        startOn(Platform::IOS);
        server.reply(SHARE_CODE, refusal(1, "稍后再试"));
        open("scrapingactivity/shareIndexNuv");
        tap("微信");
        EXPECT_THAT(toasts(), ElementsAre("稍后再试"));

        // The refused fetch left no data, so the next tap has to fetch again and wait.
        server.restore(SHARE_CODE);
        server.hold(SHARE_CODE);
        tap("微信");
        tap("朋友圈");
        if (cancels) tap("取消");
        release(SHARE_CODE);
        // Two releases let through an answer for either tap. Even so there is one share, or none
        // when the sheet was cancelled in between.
        release(SHARE_CODE);
        EXPECT_THAT(called("KVShareUtil.shareCode"), SizeIs(cancels ? 0 : 1));
        EXPECT_EQ(server.count(SHARE_CLICK), cancels ? 0 : 1);
    }
}

constexpr const char* SCRATCHERS = "scrapingactivity/awardIndexNuv";
constexpr const char* NOBODY = "暂时还没人开奖";

using Scratchers = PageTest;

TEST_F(Scratchers, PageOnAndAskAgainAfterASilentFailure) {
    open(SCRATCHERS);
    EXPECT_FALSE(shows(NOBODY));
    EXPECT_THAT(server.requests(SCRATCH_LIST),
                ElementsAre(Map{{"guagualeId", "card-u2"}, {"position", 1}, {"transmit", ""}}));

    // A failed later page stays silent, unlike a failed first page, which shows a toast.
    server.drop(SCRATCH_LIST);
    scroll(2000);
    EXPECT_THAT(toasts(), IsEmpty());
    server.restore(SCRATCH_LIST);
    scroll(-2000);
    // Counted after the failure, so the difference of one is the new request. It carries the "15"
    // of the last page that arrived, which means that no rows are skipped.
    const int before = server.count(SCRATCH_LIST);
    scrollTo("乔麦");
    EXPECT_EQ(server.count(SCRATCH_LIST), before + 1);
    EXPECT_EQ(server.last(SCRATCH_LIST).text("transmit"), "15");

    // The list goes back to its top first, so that the pull moves the window and not the rows.
    scroll(-2000);
    pullDown(300);
    EXPECT_TRUE(isClosed());
}

TEST_F(Scratchers, RowsAfterAnEmptyFirstPageTakeTheEmptyStateAway) {
    server.hold(SCRATCH_LIST);
    // The page has no rows but says that more remain. The list must therefore ask on by itself,
    // without a scroll, passing on the "a" it was given.
    server.reply(SCRATCH_LIST, ok(Map{{"remain", 1}, {"transmit", "a"}}));
    open(SCRATCHERS, {});
    release(SCRATCH_LIST);
    EXPECT_TRUE(shows(NOBODY));
    // The second request is already waiting, and this reply is what it gets on release.
    server.reply(SCRATCH_LIST,
                 ok(Map{{"userLists", Array{Map{{"user", Map{{"name", "乔麦"}}}}}}, {"remain", 0}, {"transmit", "b"}}));
    release(SCRATCH_LIST);
    EXPECT_TRUE(shows("乔麦"));
    EXPECT_FALSE(shows(NOBODY));
    // With no start data the card id is empty and the position is -1.
    EXPECT_EQ(server.last(SCRATCH_LIST), (Map{{"guagualeId", ""}, {"position", -1}, {"transmit", "a"}}));
}

TEST_F(Scratchers, OnlyAPrizeThatIsAPictureAloneOpensThePreview) {
    const std::string image = "https://x/prize.png";
    for (const bool hasImage : {false, true}) {
        for (const bool hasContent : {false, true}) {
            startOn(Platform::Android);
            const Map prize{{"image", hasImage ? image : ""}, {"content", hasContent ? "糖" : ""}};
            server.reply(SCRATCH_LIST, ok(Map{{"prizeDetail", prize}, {"remain", 0}}));
            open(SCRATCHERS);
            // The picture is looked up by the last part of its address.
            EXPECT_EQ(shows("prize.png"), hasImage);
            EXPECT_EQ(shows("糖"), hasContent);
            EXPECT_TRUE(shows(NOBODY));

            // The tap goes to a fixed distance from the 开奖人 label, because a prize with neither
            // picture nor text offers nothing to find it by.
            tapAt(boxOf("开奖人").center() + Point{70, 75});
            // A count of 0 makes an empty list, so one line covers all four combinations: a
            // preview is expected for a picture without text and for no other.
            EXPECT_EQ(opened("KVImagePreviewPage"), std::vector(hasImage && !hasContent ? 1 : 0, Map{{"img", image}}));
            EXPECT_EQ(server.count(SCRATCH_LIST), 1);
        }
    }
}

TEST_F(Scratchers, AFailedFirstPageLeavesTheEmptyStateAlone) {
    server.reply(SCRATCH_LIST, Map{{"ec", 5}});
    open(SCRATCHERS);
    // The empty state is the sole text left, so no prize or heading appears for data that never
    // came.
    EXPECT_THAT(texts(), ElementsAre(NOBODY));
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
}

}  // namespace
}  // namespace kovira
