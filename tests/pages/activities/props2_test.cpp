/*
 * Checks the magic props pages: the catalogue, the friend picker, the result, and the pop-ups that
 * lead to them. The catalogue works in three ways, set by its type: "0" picks a friend, "2"
 * renders the prop onto a post and uploads it, and no type casts onto the person named in the
 * input. Many checks hang on simulated time, since previews start late, renders can outlast their
 * time-out, and replies can arrive after the page has moved on. The last prop used is read back
 * from the user store.
 */
#include "host/media/video_node.h"
#include "host/native/kv_toast.h"
#include "host/shell/context.h"
#include "host/shell/window.h"
#include "support/count_filled.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using testing::EndsWith;

constexpr const char* CLOSE = "icon_props2_close@3x.png";
constexpr const char* HOME = "/ext2/kovira/prop/activity/v2/home";
constexpr const char* MAGIC_SHOW = "/ext2/kovira/prop/activity/v2/magicShow";
constexpr const char* USE_MAGIC = "/ext2/kovira/prop/activity/v2/useMagic";
constexpr const char* UPDATE_FEED = "/ext2/kovira/prop/activity/v2/updateFeed";
constexpr const char* FRIEND_LIST = "/ext2/kovira/prop/activity/friendList";
constexpr const char* ADD_MASK = "KVPropsHelper.addMask";
constexpr const char* UPLOAD = "KVPropsHelper.uploadVideo";
constexpr const char* RETRY = "重新合成";

/// A prop that is named by its id, and cast by the button "用" and its id.
Map prop(const std::string& id, const Map& marks = {}) {
    const Map info{{"id", id}, {"name", id}, {"video", id + ".mp4"}, {"zipUrl", id + ".zip"}, {"duration", 3}};
    return Map{{"propInfo", info}, {"buttonText", "用" + id}}.putAll(marks);
}

// Searches depth first and tries each child before what lies below it, so the first video in
// drawing order of the tree is found. The result is null on a page without one, so video() may be
// dereferenced only where a video is shown.
std::shared_ptr<VideoNode> videoBelow(const Node& node) {
    for (const auto& child : node.children()) {
        if (auto video = std::dynamic_pointer_cast<VideoNode>(child)) return video;
        if (auto video = videoBelow(*child)) return video;
    }
    return nullptr;
}

class Props2 : public PageTest {
protected:
    // Lists L, A, B and M, where L and M are locked and lead to another page, and A is chosen at
    // the start. The type is a Value so that a test can also pass an absent one. The reply is set
    // before the page opens, as the page asks for it while opening.
    void openCatalogue(const Value& type) {
        const Map locked{{"locked", 1}, {"buttonGoto", R"({"pageName":"Learn","param":{}})"}};
        server.reply(
            HOME,
            ok(Map{{"scene", Array{prop("L", locked), prop("A", {{"checked", 1}}), prop("B"), prop("M", locked)}}}));
        const Map pageData{{"remoteId", "u3"}, {"feedId", "f1"}, {"feedType", "1"}, {"src", "post.jpg"}};
        open("activityprops2/indexNuv",
             {.extraInitMap = {{"pageSource", "chat"}, {"type", type}, {"pageData", pageData}}});
    }

    void openResult(const Map& data) { open("activityprops2/resultIndexNuv", {.extraInitMap = data}); }
    std::shared_ptr<VideoNode> video() { return videoBelow(window().surface()); }
    Value lastProp() { return parseJson(native().userStore().get("KEY_LAST_PROP").toText()); }
    static Value magic(std::string_view propId) { return Map{{"propType", "magic"}, {"propId", propId}}; }
};

TEST_F(Props2, PicksAPropThenAFriendAndComesBackToTheCatalogue) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openCatalogue("0");
        // The first preview does not start with the page but a moment later, within 0.3.
        EXPECT_FALSE(video()->source());
        wait(0.3);
        EXPECT_EQ(video()->source(), "A.mp4");
        tap("M");
        tap("用M");
        EXPECT_EQ(topWindow(), "Learn");
        back();

        // A prop that has lost the selection can take it again.
        tap("A");
        tap("B");
        // Kept in a variable because video() searches the window on top, which is the friend
        // picker after the next tap. The covered catalogue must not start playing again when the
        // user returns to the app.
        const auto preview = video();
        EXPECT_EQ(preview->source(), "B.mp4");
        tap("用B");
        leaveAndReturn();
        EXPECT_FALSE(preview->isPlaying());
        tapBeside("陈一诺", "施法");
        EXPECT_EQ(server.last(USE_MAGIC),
                  (Map{{"friendId", "u3"}, {"propId", "B"}, {"type", "1"}, {"pageSource", "chat"}}));
        EXPECT_EQ(lastProp(), magic("B"));
        EXPECT_THAT(tracked("se_magic_use_suc_pageshow"),
                    ElementsAre(Map{{"source", "1"}, {"inter_prop_id", "B"}, {"remote_id", "u3"}}));

        // A refused request falls back on the window's earlier reply.
        const auto result = video();
        // The second catalogue is asked for with source "home", no longer "chat", and this refusal
        // is what it gets.
        server.reply(HOME, Map{{"ec", 5}});
        tap("整蛊别人");
        wait(1);
        EXPECT_TRUE(shows("用B"));
        EXPECT_FALSE(result->source());
        EXPECT_THAT(toasts(), ElementsAre("网络异常"));
        EXPECT_THAT(server.requests(HOME), ElementsAre(Map{{"source", "chat"}, {"type", "0"}, {"remoteId", "u3"}},
                                                       Map{{"source", "home"}, {"type", "0"}, {"remoteId", ""}}));
        // Two reports, one for each showing of the catalogue, and the second is built from the
        // earlier reply. The fourth prop, M, is not among the ids.
        EXPECT_EQ(server.requests(MAGIC_SHOW), std::vector(2, Map{{"propIds", "L,A,B"}}));
        EXPECT_EQ(tracked("prop_activity_v2_home").at(0), (Map{{"sourcePage", "chat"}}));
        EXPECT_THAT(journal.events, IsEmpty());
    }
}

TEST_F(Props2, ARedDotGoesForGoodOnceItsPropWasSelected) {
    constexpr Color RED_DOT{252, 96, 96};
    open("activityprops2/indexNuv");
    // The dots are counted by their colour. The second tap moves the choice on to another prop,
    // and the count of 1 shows that the dot already gone did not return.
    EXPECT_EQ(countFilled(window().surface(), RED_DOT), 2);
    tap("火冒三丈");
    tap("冰冻术");
    EXPECT_EQ(countFilled(window().surface(), RED_DOT), 1);
}

TEST_F(Props2, WithoutAModeItCastsOntoTheNamedPersonOnceAtATime) {
    openCatalogue({});
    server.drop(USE_MAGIC);
    tap("用A");
    server.reply(USE_MAGIC, refusal(1, "TA已被施法"));
    tap("用A");

    server.reply(USE_MAGIC, ok(Map{{"userName", "小明"}, {"from", "camera"}}, "施法成功"));
    server.hold(USE_MAGIC);
    tap("用A");
    // Leaving the app and coming back must not open the way for a second cast: the tap after it
    // sends nothing, so four taps make three requests.
    leaveAndReturn();
    tap("用A");
    release(USE_MAGIC);
    EXPECT_EQ(server.requests(USE_MAGIC),
              std::vector(3, Map{{"friendId", "u3"}, {"propId", "A"}, {"type", "1"}, {"pageSource", "chat"}}));
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "TA已被施法", "施法成功"));
    EXPECT_TRUE(shows("小明"));
    EXPECT_THAT(posted("RESULT_ENTER"), IsEmpty());
}

TEST_F(Props2, RendersRetriesUploadsAndUpdatesThePost) {
    native().behave(ADD_MASK, Outcome::Fail);
    openCatalogue("2");
    wait(1.5);
    tap("用A");
    // Without a finished render there is nothing to upload. The translucent white fill counted
    // below is there in this state and gone once a render exists.
    EXPECT_THAT(called(UPLOAD), IsEmpty());
    EXPECT_EQ(countFilled(window().surface(), WHITE.withAlpha(0.2)), 1);

    // The first render's time-out falls within the second one, and leaves it alone.
    wait(30);
    native().behave(ADD_MASK, Outcome::Succeed);
    native().delay(ADD_MASK, 40);
    tap(RETRY);
    // The retry starts at 31.5 and takes 40, so it ends at 71.5. The first render's time-out falls
    // due shortly after 60, in the middle of it. At 70.5 the indicator must therefore still run,
    // and at 72.5 the render is there.
    wait(39);
    EXPECT_TRUE(isLoading());
    wait(2);
    EXPECT_FALSE(shows(RETRY));
    EXPECT_EQ(countFilled(window().surface(), WHITE.withAlpha(0.2)), 0);
    EXPECT_EQ(called(ADD_MASK), std::vector(2, Array{"post.jpg", "A.zip", 3.0, "img"}));

    // Three attempts fail in turn, at the upload, at a dropped update and at a refused one. Each
    // later tap uploads the same render again without rendering anew, which makes four uploads and
    // still only two renders.
    native().behave(UPLOAD, Outcome::Fail);
    tap("用A");
    wait(1);
    native().behave(UPLOAD, Outcome::Succeed);
    server.drop(UPDATE_FEED);
    tap("用A");
    wait(1);
    server.reply(UPDATE_FEED, refusal(1, "动态已删除"));
    tap("用A");
    wait(1);
    EXPECT_THAT(toasts(), ElementsAre("预览失败", "网络异常", "动态已删除"));
    EXPECT_TRUE(lastProp().isAbsent());

    // Read before the last tap, because its success closes the page and the video with it.
    const std::string render = video()->source().value();
    server.reply(UPDATE_FEED, ok());
    tap("用A");
    wait(1);
    EXPECT_EQ(called(UPLOAD), std::vector(4, Array{render}));
    Map sent = server.last(UPDATE_FEED);
    EXPECT_THAT(render, EndsWith("/" + sent.text("guid") + ".mp4"));
    // The guid differs from run to run, so it is matched against the render's file name and taken
    // out before the rest is compared.
    EXPECT_EQ(sent.remove("guid"), (Map{{"feedId", "f1"}, {"propId", "A"}, {"extension", "mp4"}, {"duration", 4}}));
    EXPECT_THAT(posted("FEED_UPDATE_SUCCESS"), ElementsAre(Map{{"feedId", "f1"}}));
    EXPECT_EQ(lastProp(), magic("A"));
    EXPECT_TRUE(isClosed());
}

TEST_F(Props2, ALateRenderCountsOnlyWhileItsPropIsSelected) {
    // 70 is longer than the time-out of 60, so every render here is first reported as failed and
    // arrives afterwards.
    native().delay(ADD_MASK, 70);
    openCatalogue("2");
    wait(60);
    EXPECT_FALSE(shows(RETRY));
    wait(1);
    EXPECT_TRUE(shows(RETRY));

    tap("B");
    // B was chosen at 61. A's render arrives shortly after 70, within this wait, and must neither
    // end B's indicator nor be shown as B's preview.
    wait(20);
    EXPECT_TRUE(isLoading());
    EXPECT_FALSE(video()->source());
    // B's own time-out falls due at 121 and its render at 131. The waits end at 122 and 132, one
    // past each: first the retry button shows, then the late render removes it and plays.
    wait(41);
    EXPECT_TRUE(shows(RETRY));
    wait(10);
    EXPECT_FALSE(shows(RETRY));
    EXPECT_TRUE(video()->isPlaying());

    // B's render is not there to be cast as A's, although iOS has ended the indicator.
    tap("A");
    leaveAndReturn();
    tap("用A");
    EXPECT_THAT(called(UPLOAD), IsEmpty());

    // Nor does a time-out speak up, or end another page's indicator, once its window has gone.
    back();
    openBlankPage().toast().showLoading();
    // Long enough for both the time-out and the render that A's second choice started. The two
    // toasts are those of the earlier time-outs.
    wait(100);
    EXPECT_TRUE(isLoading());
    EXPECT_THAT(toasts(), ElementsAre("预览失败", "预览失败"));
}

// The first preview starts with a delay. Closing the page or choosing B within that delay must
// cancel it, so A is never rendered and B is rendered once.
TEST_F(Props2, TheFirstPreviewIsSkippedAfterAnotherChoiceOrAClose) {
    openCatalogue("2");
    back();
    wait(2);
    openCatalogue("2");
    tap("B");
    wait(2);
    EXPECT_THAT(called(ADD_MASK), ElementsAre(Array{"post.jpg", "B.zip", 3.0, "img"}));
}

TEST_F(Props2, AnOldAppIsSentToTheStore) {
    startOn(Platform::Android);
    // A sceneType of "1" brings an upgrade notice instead of a list of props, so there are no
    // props to report as shown.
    server.reply(HOME, ok(Map{{"sceneType", "1"}, {"sceneMap", Map{{"title", "版本太旧"}, {"upgradeText", "升级"}}}}));
    open("activityprops2/indexNuv");
    EXPECT_THAT(texts(), ElementsAre("版本太旧", "升级"));
    tap("升级");
    EXPECT_THAT(opened("SysFavorableComment"), ElementsAre(Map()));
    EXPECT_EQ(server.count(MAGIC_SHOW), 0);
}

TEST_F(Props2, ALongDescriptionOfAnOldAppScrollsAboveTheButtonAndLeavesItWhereItStands) {
    std::string describe;
    for (int times = 0; times < 20; ++times)
        describe += "升级到最新版本后就可以施法啦";
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            SCOPED_TRACE(screen.width);
            startOn(platform, screen);
            server.reply(HOME, ok(Map{{"sceneType", "1"},
                                      {"sceneMap", Map{{"title", "版本太旧"},
                                                       {"defaultUrl", "https://cdn.kovira.example/props_locked.png"},
                                                       {"describe", describe},
                                                       {"upgradeText", "升级"}}}}));
            open("activityprops2/indexNuv");
            // The button is held to the bottom of the window, 20 above the home indicator. The
            // same value is compared after scrolling, so a button that moved with the text would
            // fail.
            const double bottom = window().frame().bottom() - shell().device().homeIndicatorHeight - 20;
            EXPECT_DOUBLE_EQ(boxOf("升级").bottom(), bottom);
            EXPECT_LE(boxOf(describe).bottom(), boxOf("升级").y);
            EXPECT_GE(boxOf("版本太旧").y, window().frame().y);
            // The picture keeps a gap below the title, which the description does not take.
            EXPECT_GE(boxOf("props_locked.png").y - boxOf("版本太旧").bottom(), 12);
            scroll(10000);
            EXPECT_DOUBLE_EQ(boxOf("升级").bottom(), bottom);
            tap("升级");
        }
    }
}

TEST_F(Props2, ThePickerInvitesWhenItHasNobodyAndClosesAtAPull) {
    open("activityprops2/chooseFriendIndexNuv");
    server.reply(USE_MAGIC, Map{{"ec", 5}});
    tap("转移");
    server.drop(USE_MAGIC);
    tap("转移");
    server.reply(USE_MAGIC, refusal(5, ""));
    // The picker has to stay open after each of the three failures, or the next tap would find no
    // button.
    tap("转移");
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "网络异常"));
    pullDown(400);
    EXPECT_TRUE(isClosed());

    // A refused friend list is shown like an empty one, with an invitation in place of the
    // friends.
    server.reply(FRIEND_LIST, refusal(1001, ""));
    open("activityprops2/chooseFriendIndexNuv");
    EXPECT_THAT(texts(), ElementsAre("转移给谁", "还没有朋友可以转移", "邀请朋友"));
    tap("邀请朋友");
    EXPECT_THAT(opened("InviteAlertViewController"), ElementsAre(Map{{"logSource", "2_choose_no_friend"}}));
}

TEST_F(Props2, ATransferFromTheCameraReportsEachStepToIt) {
    open("activityprops2/chooseFriendIndexNuv");
    tap("转移");
    wait(0.3);
    EXPECT_TRUE(video()->isPlaying() && video()->isMuted());
    // The result's video goes on after a return to the app, unlike the preview of a covered
    // catalogue. The leaving itself is reported as the first RESULT_PAGE_DISAPPEAR, with isRePlay
    // false; the tap on the button below causes the second, with true.
    leaveAndReturn();
    EXPECT_TRUE(video()->isPlaying());
    tap("整蛊别人");

    // Names and contents are gathered into one list because the order across different events
    // matters: RESULT_AGAIN has to come before the disappearance it causes. Every event needs an
    // envelope here, since value() fails without one.
    std::vector<std::pair<std::string, Map>> events;
    for (const auto& event : journal.events) {
        events.emplace_back(event.name, event.envelope.value());
    }
    using testing::Pair;
    EXPECT_THAT(events, ElementsAre(Pair("RESULT_ENTER", envelope(15, Map())),
                                    Pair("RESULT_PAGE_DISAPPEAR", envelope(15, Map{{"isRePlay", false}})),
                                    Pair("RESULT_AGAIN", envelope(15, Map())),
                                    Pair("RESULT_PAGE_DISAPPEAR", envelope(15, Map{{"isRePlay", true}}))));
    EXPECT_TRUE(isClosed());
    EXPECT_TRUE(lastProp().isAbsent());
}

TEST_F(Props2, OnlyTheTextOneOrNoSourceAtAllSavesTheLastProp) {
    // The number 1 is not the text "1" and saves nothing. An absent source is a case of its own:
    // the key is left out of the input altogether.
    const std::vector<std::pair<std::optional<Value>, bool>> cases{
        {std::nullopt, true}, {Value("1"), true}, {Value("2"), false}, {Value(1), false}, {Value(""), false}};
    for (const auto& [source, saves] : cases) {
        // Starts with a fresh user store, or the prop saved by an earlier case would still be
        // found in the ones that must not save.
        startOn(Platform::IOS);
        Map data{{"propId", "B"}};
        if (source) data.put("source", *source);
        openResult(data);
        if (saves) {
            EXPECT_EQ(lastProp(), magic("B"));
        } else {
            EXPECT_TRUE(lastProp().isAbsent()) << toJson(data);
        }
    }
}

TEST_F(Props2, TheResultShrinksOnScreensUpTo670High) {
    // The limit itself belongs to the small size: 670 gives 230, 671 gives 275. The width stays at
    // 375, so only the height can make the difference.
    for (const auto& [height, side] : {std::pair(670.0, 230.0), {671, 275}}) {
        startOn(Platform::IOS, {375, height});
        openResult({{"img", "https://x/prop.png"}});
        EXPECT_EQ(boxOf("prop.png").size(), (Size{side, side}));
        EXPECT_LT(boxOf("你的施法效果").bottom(), boxOf("朋友发布带此效果的Kovira后将自动解除").y);
    }
}

TEST_F(Props2, TheRelaunchGuidesTextsAreShownWholeAndItsControlsStayOnTheScreen) {
    const std::string title = "Kovira魔法部整改完成啦，新学期的魔法道具已经全部上架，快来看看吧";
    const std::string subTitle =
        "发现了好多新魔法：冰冻术、火冒三丈、隐身斗篷和变声糖果，每一个都可以对朋友施放，快去学习吧～";
    startOn(Platform::IOS, {320, 568});
    open("activityprops2/guideIndexNuv", {.extraInitMap = {{"title", title}, {"subTitle", subTitle}}});
    // Heights above 36 and 42 show that the texts wrap onto several lines and are not cut to one.
    EXPECT_GT(boxOf(title).height, 2 * 18);
    EXPECT_GT(boxOf(subTitle).height, 3 * 14);
    EXPECT_LT(boxOf(title).bottom(), boxOf(subTitle).y);
    EXPECT_LT(boxOf(subTitle).bottom(), boxOf("立即使用").y);

    // Texts of several hundred characters scroll inside the card, which keeps its close icon and button on the screen.
    std::string longTitle;
    std::string longSubTitle;
    for (int times = 0; times < 24; ++times) {
        if (times < 4) longTitle += title;
        longSubTitle += subTitle;
    }
    for (const Size screen : SCREENS) {
        for (const Platform platform : PLATFORMS) {
            SCOPED_TRACE(screen.height);
            startOn(platform, screen);
            open("activityprops2/guideIndexNuv", {.extraInitMap = {{"title", longTitle}, {"subTitle", longSubTitle}}});
            EXPECT_GE(boxOf(CLOSE).y, window().safeArea().top);
            EXPECT_LE(boxOf("立即使用").bottom(), screen.height - window().safeArea().bottom);
            // The texts scroll past the title to the subtitle's end.
            EXPECT_TRUE(shows(longTitle));
            scroll(10000);
            EXPECT_FALSE(shows(longTitle));
            EXPECT_LT(boxOf(longSubTitle).bottom(), boxOf("立即使用").y);
            tap(CLOSE);
            EXPECT_TRUE(isClosed());
        }
    }
}

TEST_F(Props2, ThePopUpsReportAndLeadOn) {
    // One input serves both pop-ups. The guide counts the icons for its text, so three of them
    // give "发现了3个新魔法", and lists the text of each prop; the learn page reports the type and
    // follows clickGoto.
    const Map input{{"icons", Array{1, 2, 3}},
                    {"props", Array{Map{{"text", "冰冻"}}}},
                    {"showTransfer", "1"},
                    {"type", "like"},
                    {"clickGoto", R"({"pageName":"Next","param":{}})"}};
    open("activityprops2/guideIndexNuv", {.extraInitMap = input});
    EXPECT_THAT(texts(), ElementsAre("Kovira魔法部整改完成啦", "发现了3个新魔法，快去学习吧～", "冰冻", "立即使用"));
    tap("icon_props2_close@3x.png");
    EXPECT_TRUE(isClosed());

    open("activityprops2/learnIndexNuv", {.extraInitMap = input});
    tap("立即使用");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(opened("Next"), SizeIs(1));
    EXPECT_THAT(tracked("se_study_click"), ElementsAre(Map{{"locktype", "like"}}));
    EXPECT_THAT(server.requests("/ext/kovira/home/popShow"),
                ElementsAre(Map{{"scene", "activityProp"}, {"extra", "1"}}));
}

}  // namespace
}  // namespace kovira
