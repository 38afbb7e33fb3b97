/*
 * Drives the prop activity pages against a simulated server and native host, from drawing a prop
 * and choosing a friend to casting it on a post and storing the result. The fixture opens one page
 * index with its data; a test then taps, moves the clock with wait, and checks what is on show,
 * what was requested, what was tracked and which native calls were made. Server and native
 * behaviour is shared state, set before the step that meets it. Several tests change it halfway
 * and go on with the same page, so the order of their steps matters.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* HOME = "/ext2/kovira/prop/activity/home";
constexpr const char* HIT_NOTICE = "/ext2/kovira/prop/activity/proxyHitNotice";
constexpr const char* FRIEND_LIST = "/ext2/kovira/prop/activity/friendList";
constexpr const char* VISIBLE_FEED = "/ext2/kovira/prop/activity/visibleFeed";
constexpr const char* UPDATE_FEED = "/ext2/kovira/prop/activity/updateFeed";
constexpr const char* ADD_MASK = "KVPropsHelper.addMask";
constexpr const char* CASTING = "№↑×&%¿½★※→（施法中）";
constexpr const char* NOTE = "朋友看到后 8小时 将自动解除";

class Props : public PageTest {
protected:
    // The page index picks the state the page starts in, and pageData travels beside it as a
    // nested map, so an omitted pageData arrives as an empty map.
    void openAt(std::string_view pageIndex, const Map& pageData = {}) {
        open("activityprops/indexNuv", {.extraInitMap = {{"pageIndex", pageIndex}, {"pageData", pageData}}});
    }

    // The reply has to be set before the page opens, because opening is what requests HOME.
    void openHome(int type, const Map& scene) {
        server.reply(HOME, ok(Map{{"type", type}, {"scene", scene}}));
        openAt("start");
    }

    /// Starts a cast onto a post of 小明's.
    void cast(const Map& further = {}) {
        // Entries in further are put on top of the basic four. No source is given here, so a test
        // that needs the transfer wording passes source "2" itself.
        openAt("merge",
               Map{{"feedId", "f1"}, {"userId", "u7"}, {"userName", "小明"}, {"propId", "p1"}}.putAll(further));
    }

    /// The notices' marks from the top: "+" for a positive one, "-" for a negative one.
    std::string marks() {
        std::string marks;
        for (const std::string& picture : pictures()) {
            // Pictures without the "_check.png" ending are skipped, so portraits and results don't
            // count. A picture with that ending other than ic_right_check.png counts as "-",
            // ic_wrong_check.png among them.
            if (picture.ends_with("_check.png")) marks += picture == "ic_right_check.png" ? "+" : "-";
        }
        return marks;
    }
};

TEST_F(Props, DrawsRedrawsCastsAndPlaysAgain) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openAt("start", {{"sourcePage", "9"}, {"source", "7"}});
        // The drawing text must still be up after 2.7 s and the result ready after 2.7 + 0.4 = 3.1
        // s, the same time the redraw gets below in one wait.
        wait(2.7);
        EXPECT_TRUE(shows("正在抽取魔法…"));
        wait(0.4);
        tap("重抽");
        wait(3.1);
        tap("就用它");
        tapBeside("苏念", "施法");
        EXPECT_TRUE(isLoading());
        wait(1.1);
        EXPECT_FALSE(isLoading());
        tap("查看Kovira");
        // The post has opened on top, so the test has to come back before the result page's second
        // button can be tapped.
        back();
        tap("再玩一下");
        EXPECT_FALSE(shows(NOTE));

        // Type "0" asks for a fresh draw and "1" for a redraw. Playing again counts as fresh, so
        // the sequence is 0, 1, 0.
        const Map first{{"sourcePage", "9"}, {"type", "0"}};
        EXPECT_THAT(server.requests(HOME), ElementsAre(first, Map{{"sourcePage", "9"}, {"type", "1"}}, first));
        EXPECT_EQ(
            server.last(VISIBLE_FEED),
            (Map{{"remoteId", "u2"}, {"propId", "snow"}, {"source", "7"}, {"sourcePage", "9"}, {"source_page", "9"}}));
        EXPECT_THAT(opened("KVPersonalFeed"),
                    ElementsAre(Map{{"feedType", "singleFeed"}, {"feedId", "latest-u2"}, {"userId", "u2"}}));

        // HOME was asked three times but two page shows are expected: no time passes after the
        // last tap, so the third draw never gets past its animation. The times value goes up with
        // the redraw, from "1" for the cup to "2" for the snow.
        const Map cup{{"inter_prop_id", "cup"}, {"times", "1"}};
        const Map snow{{"inter_prop_id", "snow"}, {"times", "2"}};
        EXPECT_THAT(tracked("prop_activity_drawprop_pageshow"), ElementsAre(cup, snow));
        EXPECT_THAT(tracked("prop_activity_drawprop_restart"), ElementsAre(cup));
        EXPECT_THAT(tracked("prop_activity_drawprop_restart_useit"), ElementsAre(snow));
        EXPECT_THAT(tracked("prop_activity_use_suc_pageshow"),
                    ElementsAre(Map{{"source", "user"}, {"inter_prop_id", "snow"}, {"remote_id", "u2"}}));
    }
}

TEST_F(Props, ALostAnimationIsSkippedAndAFailedRedrawShowsTheSameProp) {
    // The lost file must not keep the page from reaching its result. This entry point is also
    // opened without a sourcePage, and the request then carries "1".
    server.lose("extract.svga");
    open("activityprops/entryIndexNuv");
    settle();
    EXPECT_EQ(server.last(HOME), (Map{{"sourcePage", "1"}, {"type", "0"}}));
    // Taken before the failing redraw, so the comparison below shows that the earlier prop comes
    // back unchanged, with a toast as the sole sign of the failure.
    const std::vector<std::string> drawn = texts();

    server.reply(HOME, Map{{"ec", 5}});
    tap("重抽");
    settle();
    EXPECT_EQ(texts(), drawn);
    EXPECT_THAT(toasts(), ElementsAre("网络异常"));
}

TEST_F(Props, EachStateShowsItsOwnPartOfTheScene) {
    // Every state gets the full set of texts. A text absent from the screen is therefore left out
    // because of the type and not for lack of data.
    const Map scene{{"title", "标题"},         {"subtitle", "副题"},         {"svgTitle", "图题"},
                    {"describe", "说明"},      {"useCountDescribe", "次数"}, {"propDescribe", "道具"},
                    {"affirmBtnName", "使用"}, {"upgradeText", "升级"}};
    // Type 6 stands last on purpose: the loop leaves its page open, and the tap on 升级 after the
    // loop needs that button. Type 7 shows no text at all.
    const std::pair<int, std::vector<std::string>> states[] = {
        {1, {"标题", "副题", "道具", "说明", "重抽", "使用"}},
        {2, {"标题", "副题", "次数"}},
        {3, {"说明"}},
        {4, {"图题", "说明"}},
        {5, {"标题", "说明"}},
        {7, {}},
        {6, {"标题", "说明", "升级"}},
    };
    for (const auto& [type, expected] : states) {
        openHome(type, scene);
        EXPECT_EQ(texts(), expected) << type;
    }
    tap("升级");
    EXPECT_THAT(called("KVBaseUtility.sharedAppOpenUrl"), SizeIs(1));
}

TEST_F(Props, AHelpRequestMarksItsFriendWhereverTheGridHasScrolled) {
    // Thirty friends make the grid long enough for 同学2 to leave the screen when it is scrolled by
    // 1000.
    Array friends;
    for (int n = 1; n <= 30; ++n) {
        friends.add(Map{{"userId", "u" + std::to_string(n)}, {"userName", "同学" + std::to_string(n)}});
    }
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openHome(3, {{"friendList", friends}});
        // A refusal must leave the button usable, since the same friend is asked again straight
        // afterwards.
        server.reply(HIT_NOTICE, refusal(1, "求助太频繁"));
        tapBeside("同学2", "求助");
        EXPECT_THAT(toasts(), ElementsAre("求助太频繁"));

        server.reply(HIT_NOTICE, ok());
        server.hold(HIT_NOTICE);
        tapBeside("同学2", "求助");
        // The answer arrives while the friend is out of view. The mark must not turn up on
        // whichever friend is on show by then, and has to stand in 同学2's column after scrolling
        // back.
        scroll(1000);
        release(HIT_NOTICE);
        EXPECT_FALSE(shows("已求助"));
        scroll(-1000);
        EXPECT_NEAR(boxOf("已求助").center().x, boxOf("同学2").center().x, 1);
        EXPECT_FALSE(tryTap("已求助"));
        // Two requests are the refused one and the accepted one; the attempted tap on 已求助 adds
        // none.
        EXPECT_EQ(server.requests(HIT_NOTICE), std::vector(2, Map{{"source", "3"}, {"friendId", "u2"}}));

        tapBeside("同学3", "求助");
        release(HIT_NOTICE);
        EXPECT_THAT(driver().find("已求助"), SizeIs(2));
        pullDown(400);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

TEST_F(Props, AnEmptyPickerInvitesUnlessTheEffectIsGone) {
    // Code 1001 means a different page from the other refusals: it reports the effect as gone,
    // whereas an empty list and code 1 both lead to the invitation below.
    server.reply(FRIEND_LIST, refusal(1001, ""));
    openAt("chooseFriend");
    EXPECT_THAT(texts(), ElementsAre("转移成功", "自己的魔法效果已解除"));

    for (const Map& reply : {ok(), refusal(1, "")}) {
        server.reply(FRIEND_LIST, reply);
        openAt("chooseFriend", {{"source", "2"}});
        EXPECT_THAT(texts(), ElementsAre("要转移给谁呢", "还没有朋友可以施法", "邀请朋友"));
    }
    tap("邀请朋友");
    // The log source is built from the page's own source, "2", followed by "_no_friend".
    EXPECT_THAT(opened("InviteAlertViewController"), ElementsAre(Map{{"logSource", "2_no_friend"}}));
}

TEST_F(Props, ARefusedPostCheckStaysAndAFriendWithoutAPostEndsTheTransfer) {
    openAt("chooseFriend", {{"source", "2"}});
    // Code 1 shows the server's message and stays on the picker, so 转移 can be tapped again without
    // reopening. Code 1002 below moves on to a result page, using the name from the reply's data.
    server.reply(VISIBLE_FEED, refusal(1, "TA开启了防护"));
    tap("转移");
    EXPECT_THAT(toasts(), ElementsAre("TA开启了防护"));

    server.reply(VISIBLE_FEED, refusal(1002, "没有动态", Map{{"source", "2"}, {"userName", "小明"}}));
    tap("转移");
    EXPECT_THAT(texts(), ElementsAre("小明", "你的魔法效果已转移", "TA的相机已被施法", "Kovira施法失败", NOTE, "关闭"));
    // The transfer and the cast on the camera count as done, the cast on the post as failed. No
    // mask is rendered because there is no post to render it on.
    EXPECT_EQ(marks(), "++-");
    EXPECT_THAT(called(ADD_MASK), IsEmpty());
    tap("关闭");
    EXPECT_TRUE(isClosed());
}

TEST_F(Props, TheKindOfPostDecidesWhatIsRenderedAndStored) {
    struct Case {
        Value type;
        const char* kind;
        bool storesVideo;
    };
    // An empty type is treated as a picture. Number 2 and string "1" are both rendered as video,
    // but a video file is stored for 2 alone.
    for (const auto& [type, kind, storesVideo] : {Case{{}, "img", false}, {2, "video", true}, {"1", "video", false}}) {
        cast({{"type", type}, {"img", "the img"}, {"video", "the video"}, {"propsZipUrl", "zip"}, {"eventId", "e1"}});
        wait(1.1);
        EXPECT_EQ(called(ADD_MASK).back(), (Array{"the " + std::string(kind), "zip", kind}));

        Map stored = server.last(UPDATE_FEED);
        EXPECT_EQ(stored.text("video").ends_with(".mp4"), storesVideo);
        EXPECT_THAT(stored.text("img"), testing::EndsWith("/" + pictures().at(1)));
        // The two file names vary and have been checked above, so they are taken out before the
        // remaining fields are compared exactly.
        EXPECT_EQ(stored.remove("img").remove("video"),
                  (Map{{"remoteId", "u7"}, {"eventId", "e1"}, {"feedId", "f1"}, {"propId", "p1"}}));
    }
}

TEST_F(Props, ARenderTimesOutAndItsLateAnswerLeavesTheRetryAlone) {
    startOn(Platform::Android);
    // The render answers after 125 s, past the limit of 120 s that the waits of 119 and 1 pin
    // down.
    native().delay(ADD_MASK, 125);
    cast();
    wait(119);
    EXPECT_THAT(texts(), Contains(CASTING));
    wait(1);
    EXPECT_THAT(texts(), ElementsAre("小明", "TA的相机已被施法", "Kovira施法失败", "重新施法"));
    EXPECT_EQ(marks(), "+-");

    native().delay(ADD_MASK, 10);
    tap("重新施法");
    // The first render's answer falls due 5 s into the retry, at 125 of the 129 s gone by. It must
    // neither end the loading nor trigger a store; the retry's own answer needs one more second.
    wait(9);
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(server.count(UPDATE_FEED), 0);

    // The time-out does not cover the storing.
    server.hold(UPDATE_FEED);
    wait(200);
    release(UPDATE_FEED);
    EXPECT_THAT(texts(), ElementsAre("小明", "TA的相机已被施法", "本条Kovira已被施法", NOTE, "查看Kovira", "再玩一下"));
}

TEST_F(Props, AFailedRenderOrARefusedStoreEndsInSilentFailure) {
    native().behave(ADD_MASK, Outcome::Fail);
    cast();
    wait(1.1);
    native().behave(ADD_MASK, Outcome::Succeed);
    // The first attempt failed in rendering and stored nothing, so the single UPDATE_FEED request
    // comes from this second attempt. Its refusal text must not appear as a toast.
    server.reply(UPDATE_FEED, refusal(1, "保存失败"));
    tap("重新施法");
    wait(1.1);
    EXPECT_TRUE(shows("重新施法"));
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(server.count(UPDATE_FEED), 1);
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(Props, TheServersTextsGoBySourceAndOnlyMissingOnesAreReplaced) {
    // Each entry tries another kind of gap. The empty subtitle counts as given and stays blank,
    // notice1 keeps its default text but takes the "1" as a negative mark, notice2 keeps its
    // default mark, and the missing third notice is wholly default.
    const Map success{{"subtitle", ""},
                      {"button1", "去看看"},
                      {"notice1", Map{{"checked", "1"}}},
                      {"notice2", Map{{"text", "相机中招"}}}};
    // Both maps carry a merging text, so 转移中 on the screen proves that source "2" reads
    // transferMap and not magicMap.
    cast({{"source", "2"},
          {"effectedText", "之后"},
          {"magicMap", Map{{"merging", Map{{"text", "施法中"}}}}},
          {"transferMap", Map{{"merging", Map{{"text", "转移中"}}}, {"mergeSuccess", success}}}});
    EXPECT_THAT(texts(), ElementsAre("小明", "转移中"));
    wait(1.1);
    EXPECT_THAT(texts(), ElementsAre("小明", "之后", "你的魔法效果已转移", "相机中招", "本条Kovira已被施法", "去看看"));
    EXPECT_EQ(marks(), "-++");
    EXPECT_EQ(boxOf("ic_wrong_check.png").x, 117);
    EXPECT_EQ(tracked("prop_activity_use_suc_pageshow").at(0).text("source"), "tranfer");
}

}  // namespace
}  // namespace kovira
