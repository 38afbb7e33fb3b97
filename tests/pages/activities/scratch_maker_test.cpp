/*
 * Tests the page for making a scratch card, together with its text editor: ticking prizes, adding
 * custom texts and pictures, choosing a title and publishing. Prizes and titles come from the
 * CREATE_HOME reply, while editor texts and confirmed cancellations reach the page as posted
 * events, which some tests send directly. What is ticked is read from the publish request or from
 * the colours of the view tree. Replies are shared state that lasts until changed, so a helper
 * that sets one also affects the steps after it.
 */
#include "host/shell/window.h"
#include "host/view/node.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* MAKER = "scrapingactivity/makeIndexNuv";
constexpr const char* CREATE_HOME = "/ext2/kovira/guaguale/activity/createHome";
constexpr const char* CHECK = "/ext2/kovira/guaguale/activity/predictCheck";
constexpr const char* CREATE_CARD = "/ext2/kovira/guaguale/activity/createCard";
constexpr const char* PUBLISH = "发行刮刮乐";
constexpr const char* RANDOM = "random.png";

// Flags are the strings "1" and "0", as in the server's data. Without further arguments a prize is
// unticked and can be tapped.
Map prize(std::string_view content, bool checked = false, std::string_view type = "DEFAULT") {
    return {{"content", content}, {"type", type}, {"enableClick", "1"}, {"checked", checked ? "1" : "0"}};
}

// Ticks are recognised by this colour on a border and the active publish button by the same colour
// as background, so the two counts don't mix.
constexpr Color RED{255, 42, 0};

/// How many of the views on show have such a look.
int countShown(const Node& node, bool (*matches)(const Style&)) {
    // A hidden view ends the descent, which leaves out its children even if they would match by
    // themselves.
    if (!node.isShown()) return 0;
    int count = matches(node.style()) ? 1 : 0;
    for (const auto& child : node.children()) {
        count += countShown(*child, matches);
    }
    return count;
}

class ScratchMaker : public PageTest {
protected:
    void openWith(const Array& prizes, const Array& titles = {}) {
        // The reply must be in place first, as the page asks for its prizes when it opens.
        server.reply(CREATE_HOME, ok(Map{{"prizeLists", prizes}, {"randomTitle", titles}}));
        open(MAKER);
    }

    int tickFrames() {
        return countShown(window().surface(), [](const Style& style) { return style.borderColor == RED; });
    }

    bool isPublishDimmed() {
        // The button loses its red background when dimmed, so finding no view with one means that
        // publishing is off.
        return countShown(window().surface(), [](const Style& style) { return style.background == RED; }) == 0;
    }

    void addCustomText(std::string_view text) { post("CUSTOMTEXT_INFORMATION_UPDATE_TEXT", {{"text", text}}); }

    // The prizes travel as JSON text inside the request. Text that doesn't parse to an array gives
    // an empty list, which makes a test fail on its expectation and not on the access.
    Array publishedPrizes() { return parseJson(server.last(CREATE_CARD).text("prize")).asArray().value_or(Array()); }

    /// The texts of the ticked prizes, as a refused attempt to publish gives them away.
    std::vector<std::string> ticked() {
        // The refusal keeps the page open, so this can be called again and again. It stays set
        // afterwards, and each call that gets through adds a CREATE_CARD request. Its empty
        // message leaves no toast behind.
        server.reply(CREATE_CARD, refusal(1, ""));
        tap(PUBLISH);
        std::vector<std::string> contents;
        for (const Map& sent : publishedPrizes().maps()) {
            contents.push_back(sent.text("content"));
        }
        return contents;
    }
};

TEST_F(ScratchMaker, MakesACardAndSharesIt) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(MAKER);
        EXPECT_THAT(tracked("create_guaguale_pageview"), ElementsAre(Map{{"source", "activity_home"}}));
        type("周五见");
        // Tapping outside the field must put the keyboard away, since the taps on the prizes
        // follow.
        tap("写留言");
        EXPECT_FALSE(isKeyboardUp());
        tap("陪看电影");
        tap("写文字");
        type("一起去海边");
        tap("保存");
        // This prize is ticked from the start. Being an official one, it comes off after a
        // confirmation instead of at the first tap.
        tap("专属道具");
        tap("确定取消");
        // The toggle starts on: this tap makes checkFriend "0", while a card published without it
        // sends "1".
        tap("告诉朋友们");
        tap(PUBLISH);

        // The comparison is on the JSON text, so the order of the keys counts too.
        EXPECT_EQ(toJson(opened("goto_zyl_page").at(0)),
                  R"({"url":"https://pages.kovira.example/fep/vaku/KoviraZylProject/scrapingactivity/v-/1.x/sources/)"
                  R"(customTextIndexNuv.zyl?_bid=1004549","pTopH":0,"pIndicator":1,"showType":"present",)"
                  R"("extraInitMapStr":"","topTouchArea":-1})");
        EXPECT_THAT(server.requests(CHECK), ElementsAre(Map{{"content", "一起去海边"}}));
        EXPECT_EQ(server.last(CREATE_CARD).text("title"), "周五见");
        EXPECT_EQ(server.last(CREATE_CARD).text("checkFriend"), "0");
        const auto sent = [](const char* type, const char* content, const char* color, const char* id) {
            return Map{{"image", ""},       {"type", type},   {"content", content},
                       {"predictInfo", ""}, {"color", color}, {"innerPrizeId", id}};
        };
        // Prizes are sent in grid order and not in the order of tapping: the custom text was added
        // after 陪看电影 was ticked but comes before it. A custom prize has no id.
        EXPECT_EQ(publishedPrizes(),
                  (Array{sent("OFFICIAL", "现金红包", "#ff2a00", "cash"), sent("TEXT", "一起去海边", "#7d63f0", ""),
                         sent("DEFAULT", "陪看电影", "#111111", "film")}));
        EXPECT_THAT(posted("CreateCardSuccess"), ElementsAre(envelope(15, Map{{"id", "card-1"}})));
        EXPECT_TRUE(isClosed());

        tap("朋友圈");
        EXPECT_EQ(server.last("/ext2/kovira/guaguale/activity/shareClick").text("guagualeId"), "card-1");
    }
}

TEST_F(ScratchMaker, SuggestsTitlesFromTheSecondOnAndKeepsATypedOneOverAReload) {
    openWith({prize("糖")}, {"甲", "乙", "丙"});
    // The page opens on the second title, and each tap goes one further and wraps round: 乙, 丙, 甲.
    for (const char* expected : {"乙", "丙", "甲"}) {
        EXPECT_TRUE(shows(expected)) << expected;
        tap(RANDOM);
    }

    // Thirteen characters are typed and twelve are kept. The added prize then makes the grid
    // reload, which must not bring a suggestion back.
    type("一二三四五六七八九十壹贰叁");
    addCustomText("花");
    EXPECT_TRUE(shows("一二三四五六七八九十壹贰"));
    type("改");
    // The first tap after 改 returns to the twelve characters held over the reload, and the next
    // one goes on to a suggestion.
    tap(RANDOM);
    EXPECT_TRUE(shows("一二三四五六七八九十壹贰"));
    tap(RANDOM);
    EXPECT_TRUE(shows("丙"));
}

TEST_F(ScratchMaker, ASuggestionIsHeldToTwelveCharactersAndOneLineLikeATypedTitle) {
    // Fifteen characters are cut to twelve. Line breaks vanish without leaving a space, and "\r\n"
    // goes as a whole.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"一二三四五六七八九十壹贰叁肆伍", "一二三四五六七八九十壹贰"},
        {"一二\n三四", "一二三四"},
        {"一二\r\n三四", "一二三四"}};
    for (const Platform platform : PLATFORMS) {
        for (const auto& [suggested, shown] : cases) {
            SCOPED_TRACE(suggested);
            startOn(platform);
            // The text under test is the second title because that is the one shown on opening.
            // The prize is ticked so that the page agrees to publish.
            openWith({prize("糖", true)}, {"甲", suggested});
            EXPECT_TRUE(shows(shown));
            tap(PUBLISH);
            EXPECT_EQ(server.last(CREATE_CARD).text("title"), shown);
        }
    }
}

TEST_F(ScratchMaker, TicksSixPrizesAtMostAndPublishesNoEmptyCard) {
    openWith({prize("一"), prize("二"), prize("三"), prize("四"), prize("五"), prize("六"), prize("七"),
              prize("锁").put("enableClick", "0").put("clickToast", "还没解锁")});
    tap("锁");
    tap(PUBLISH);
    EXPECT_EQ(server.count(CREATE_CARD), 0);
    EXPECT_TRUE(isPublishDimmed());

    // 七 down to 二 tick six prizes, 一 is refused as the seventh, and the second tap on 四 takes it
    // off again. That leaves five, listed in grid order.
    for (const char* name : {"七", "六", "五", "四", "三", "二", "一", "四"}) {
        tap(name);
    }
    EXPECT_THAT(toasts(), ElementsAre("还没解锁", "奖励塞不下啦"));
    EXPECT_EQ(tickFrames(), 5);
    EXPECT_FALSE(isPublishDimmed());
    EXPECT_THAT(ticked(), ElementsAre("二", "三", "五", "六", "七"));
    EXPECT_EQ(server.last(CREATE_CARD).text("checkFriend"), "1");
}

TEST_F(ScratchMaker, UnticksTheOfficialRewardThatWasTappedOnceConfirmed) {
    // This setting has to precede the opening; it makes the window's address below start with the
    // test host.
    native().options().configGroups[67] = {{"Intranet_environment", "1"}};
    // Two official prizes are ticked, so the type in the cancel event can't tell by itself which
    // one is meant.
    openWith({prize("糖", true), prize("红包", true, "OFFICIAL"), prize("道具", true, "OFFICIAL")});
    tap("道具");
    tap("先不了");
    EXPECT_THAT(ticked(), ElementsAre("糖", "红包", "道具"));
    EXPECT_EQ(toJson(opened("goto_zyl_page").at(0)),
              R"({"url":"https://test-pages.kovira.example/fep/vaku/KoviraZylProject/scrapingactivity/v-/1.x/sources/)"
              R"(redWalletIndexNuv.zyl?_bid=1004549","pTopH":0,"pHeight":"250","pIndicator":1,"showType":"present",)"
              R"("bgColor":"#66000000","extraInitMapStr":"{\"type\":\"OFFICIAL\"}","topTouchArea":-1})");

    tap("道具");
    tap("确定取消");
    // The event names just the type, yet 道具 goes and the earlier 红包 stays: the page has to
    // remember which prize was tapped.
    EXPECT_THAT(ticked(), ElementsAre("糖", "红包"));
    EXPECT_THAT(posted("confirmCancelScratch"), ElementsAre(envelope(15, Map{{"type", "OFFICIAL"}})));
    EXPECT_THAT(tracked("cancel_red_pocket_window"), SizeIs(2));

    // An event without a type changes nothing. With the type, and no tap before it, it takes off
    // the official prize that is still ticked.
    post("confirmCancelScratch");
    EXPECT_THAT(ticked(), ElementsAre("糖", "红包"));
    post("confirmCancelScratch", {{"type", "OFFICIAL"}});
    EXPECT_THAT(ticked(), ElementsAre("糖"));
}

TEST_F(ScratchMaker, ASeventhCustomPrizePushesOutTheLowest) {
    openWith({prize("糖"), prize("写", false, "TEXT").put("editType", "text")});
    for (const char* text : {"一", "二", "三", "四", "五", "六", "七", "抄作业"}) {
        addCustomText(text);
    }
    // The first was appended to the short list; the seventh came while six were ticked.
    EXPECT_THAT(ticked(), ElementsAre("一", "六", "五", "四", "三"));
    EXPECT_FALSE(shows("二"));
    EXPECT_NEAR(boxOf("七").center().x, boxOf("糖").center().x, 0.5);
    EXPECT_THAT(toasts(), ElementsAre("这个奖励不太合适，换一个吧"));
}

TEST_F(ScratchMaker, TheLastLineScrollsClearOfTheFriendsToggle) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {320, 568});
        open(MAKER);
        scroll(1000);
        tap("谢谢参与");
        // The line's centre works out at 568 - 111 - 37 - 32.5 = 387.5. Dividing by 2.0 keeps the
        // half that integer division would drop.
        EXPECT_NEAR(boxOf("谢谢参与").center().y, 568 - 111 - 37 - 65 / 2.0, 0.5);
        EXPECT_NEAR(boxOf("谢谢参与").center().y - boxOf("真心话一次").center().y, 65 + 7, 0.5);
    }
}

TEST_F(ScratchMaker, AddsAPickedPictureOnAHostThatCanPick) {
    open(MAKER);
    // A failed pick must end the loading and send nothing to be checked.
    native().behave("KVMediaSelector.selectImage", Outcome::Fail);
    tap("传图片");
    EXPECT_TRUE(isLoading());
    wait(1);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(server.count(CHECK), 0);

    native().behave("KVMediaSelector.selectImage", Outcome::Succeed);
    tap("传图片");
    wait(1);
    const std::string filename = server.last(CHECK).text("image");
    EXPECT_TRUE(shows(filename + ".jpg"));

    // With the whole module absent, the tap must not leave the page blocked, as the publish right
    // after it has to go through with the picture added before.
    native().behave("KVMediaSelector", Outcome::Absent);
    tap("传图片");
    tap(PUBLISH);
    EXPECT_EQ(publishedPrizes().map(2).text("image"), filename);
    EXPECT_EQ(publishedPrizes().map(2).text("predictInfo"), "normal");
}

TEST_F(ScratchMaker, ADoubleTapPublishesOnceAndAFailureLeavesThePage) {
    open(MAKER);
    server.hold(CREATE_CARD);
    tap(PUBLISH);
    EXPECT_FALSE(tryTap(PUBLISH));
    // The request is already held, and the drop decides how it ends once released. The toast below
    // shows the failure, and the second attempt shows that the button works again.
    server.drop(CREATE_CARD);
    release(CREATE_CARD);
    EXPECT_THAT(posted("CreateCardSuccess"), IsEmpty());

    // A success without a card id still shows the server's message and closes the page.
    server.reply(CREATE_CARD, ok(Map(), "发行成功"));
    tap(PUBLISH);
    release(CREATE_CARD);
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "发行成功"));
    EXPECT_TRUE(isClosed());
}

TEST_F(ScratchMaker, WithoutItsDataTheGridHoldsTheHeadCellAloneUnderADimmedButton) {
    // A refusal, then a call that brings no answer at all.
    for (const bool isAnswered : {true, false}) {
        startOn(Platform::IOS);
        if (isAnswered) {
            server.reply(CREATE_HOME, Map{{"ec", 5}});
        } else {
            server.drop(CREATE_HOME);
        }
        open(MAKER);
        settle();
        EXPECT_THAT(toasts(), ElementsAre("网络异常"));
        EXPECT_TRUE(shows("写留言"));
        EXPECT_TRUE(shows("塞些奖品（至多6个）"));
        EXPECT_TRUE(isPublishDimmed());
        tap(PUBLISH);
        EXPECT_EQ(server.count(CREATE_CARD), 0);
    }
}

TEST_F(ScratchMaker, OutlastsEventsBeforeItsDataAndClosesAtAPullOnIOS) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        // Holding the reply keeps the page without data while it is left, re-entered and sent both
        // events. The failure released afterwards must then be handled as usual.
        server.hold(CREATE_HOME);
        server.reply(CREATE_HOME, Map{{"ec", 5}});
        open(MAKER);
        leaveAndReturn();
        post("confirmCancelScratch");
        addCustomText("花");
        release(CREATE_HOME);
        EXPECT_THAT(toasts(), ElementsAre("网络异常"));
        EXPECT_TRUE(shows("写留言"));

        pullDown(300);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(ScratchMaker, TheEditorSavesOneToTwelveCharactersAsTyped) {
    open("scrapingactivity/customTextIndexNuv");
    tryTap("保存");
    EXPECT_FALSE(isClosed());
    // Unlike the title field, the editor doesn't cut the text: it shows 13/12 and refuses to save
    // until the text is short enough.
    type("一二三四五六七八九十壹贰叁");
    EXPECT_TRUE(shows("13/12"));
    tryTap("保存");
    EXPECT_FALSE(isClosed());
    // Ten characters and two spaces make exactly twelve. The spaces count and are posted
    // untrimmed.
    type(" 二三四五六七八九十壹 ");
    tap("保存");
    EXPECT_TRUE(isClosed());

    open("scrapingactivity/customTextIndexNuv");
    type("不要了");
    tap("icon_back_black.png");
    EXPECT_TRUE(isClosed());
    // The list still has a single event, so leaving by the back icon posted nothing.
    EXPECT_THAT(posted("CUSTOMTEXT_INFORMATION_UPDATE_TEXT"),
                ElementsAre(envelope(15, Map{{"text", " 二三四五六七八九十壹 "}})));
}

}  // namespace
}  // namespace kovira
