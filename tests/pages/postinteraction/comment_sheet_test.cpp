/*
 * Drives the sheet that shows a post's comments and likes in two tabs, with scripted replies in
 * place of a server. Both lists run upwards: the first record of a page stands lowest, the tip
 * lies under it, and further pages go on top. Tests hold a path, let the sheet ask, set the reply
 * and release it, which fixes the order in which replies arrive. Where a test loops, startOn
 * begins each round afresh, so request counts, toasts, replies and holds don't carry over.
 */
#include <chrono>

#include "host/media/video_node.h"
#include "host/view/label_node.h"
#include "support/cpu_clock.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* COMMENTS = "/ext2/kovira/feed/comment/list";
constexpr const char* SEND = "/ext/kovira/feed/comment";
constexpr const char* DELETE = "/ext2/kovira/feed/comment/delete";
constexpr const char* REPORT = "/ext2/kovira/feed/comment/report";
constexpr const char* LIKES = "/ext2/kovira/feed/like/listV3";

constexpr const char* PROFILE_ROUTE = R"({"pageName":"PersonalProfile","param":{"source":"server"}})";

/// A comment whose id is its text too.
Map comment(const std::string& id, const std::string& userId = "u2") {
    // Each field has a text of its own, which tells a test the field a view took: the action
    // sheet's title shows substrContent, copying takes originContent, and a cleared remark brings
    // back realName.
    return {{"commentId", id},       {"content", id},
            {"substrContent", "短"}, {"originContent", "全文" + id},
            {"canReply", 1},         {"user", Map{{"userId", userId}, {"name", "名" + userId}, {"realName", "真名"}}}};
}

// The total counts this page's records alone, so 20 records make the tab read 评论20. A test that
// needs another total builds its reply itself.
Map page(const Array& list, const Map& further = {}) {
    return ok(Map{{"list", list}, {"total", list.size()}}.putAll(further));
}

/// Records named "<prefix>1" and on, each a comment and a like at once.
Array records(const std::string& prefix, int count) {
    Array list;
    for (int n = 1; n <= count; ++n) {
        // The name doubles as the user's id, so the third record of "a" has the text a3 and the
        // user name 名a3. Tests that run on both tabs look for the user name.
        list.add(comment(prefix + std::to_string(n), prefix + std::to_string(n)));
    }
    return list;
}

// Searches depth first, the node itself included, and gives null where a subtree has no video.
VideoNode* videoIn(Node& node) {
    if (auto* video = dynamic_cast<VideoNode*>(&node)) return video;
    for (const auto& child : node.children()) {
        if (VideoNode* video = videoIn(*child)) return video;
    }
    return nullptr;
}

class CommentSheet : public PageTest {
protected:
    /// Opens the sheet over no post, and waits for both first pages.
    void openSheet(const Map& input = {}) {
        open("feedcomment/indexNuv", {.extraInitMap = Map{{"feedId", "f1"}}.putAll(input)});
        wait(0.5);
    }

    void openWith(const Array& comments, const Map& input = {}) {
        // The reply must stand before the sheet opens and asks for it. The likes keep whatever
        // reply they had.
        server.reply(COMMENTS, page(comments));
        openSheet(input);
    }

    void send(std::string_view text) {
        type(text);
        pressReturn();
    }

    /// Those of the texts that are in view, from the top down.
    std::vector<std::string> inView(const std::set<std::string>& wanted) {
        // The order and the repeats come from the screen, not from the wanted set. A wanted text
        // that isn't shown is just missing from the result, so listing it also checks its absence.
        std::vector<std::string> found = texts();
        std::erase_if(found, [&](const std::string& text) { return !wanted.contains(text); });
        return found;
    }

    // Climbs from the first sighting to the root and searches down from there, as the video may
    // lie in another branch. The page must contain a video, since the result is dereferenced.
    VideoNode& video() {
        Node* root = driver().sightings().front().node.get();
        while (root->parent()) {
            root = root->parent();
        }
        return *videoIn(*root);
    }
};

TEST_F(CommentSheet, ReplyingKeepsADraftAndTheSentReplyCanBeDeleted) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open("feedcomment/indexNuv");
        wait(0.5);
        // Taken before the keyboard comes up, to prove later that lowering it puts the list back
        // exactly where it was.
        const Rect before = boxOf("这是什么神仙滤镜");
        tap("这是什么神仙滤镜");
        EXPECT_LT(boxOf("24分钟前").bottom(), boxOf("回复:温以宁").y);
        type("原图直出");
        // With the keyboard up, a tap on the other tab just lowers it: the comment is still in its
        // old place afterwards, so the tab hasn't changed.
        tap("喜欢23");
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_TRUE(shows("发布评论"));
        EXPECT_EQ(boxOf("这是什么神仙滤镜"), before);

        // Nothing is typed this time. The text that gets sent is the draft kept for this comment,
        // though the field showed its plain prompt in between.
        tap("这是什么神仙滤镜");
        pressReturn();
        EXPECT_EQ(server.last(SEND), (Map{{"feedid", "u2-p1"},
                                          {"content", "原图直出"},
                                          {"replyUser", "u13"},
                                          {"replyCommentId", "c12"},
                                          {"pageSource", "singleFeedDetail"},
                                          {"suportFake", "1"}}));
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_TRUE(shows("评论25"));

        hold("回复 温以宁：原图直出");
        tap("删除");
        EXPECT_FALSE(shows("回复 温以宁：原图直出"));
        EXPECT_TRUE(shows("评论24"));
        EXPECT_EQ(posted("UPDATE_EXTRA_COMMENT_COUNT").back(),
                  envelope(9, Map{{"feedId", "u2-p1"}, {"commentCount", 24}}));
    }
}

TEST_F(CommentSheet, WithoutInputOrRepliesBothTabsAreEmpty) {
    server.reply(COMMENTS, refusal(-1, "内部错误"));
    server.reply(LIKES, refusal(5, "看不到"));
    open("feedcomment/indexNuv", {});
    wait(0.5);
    // All four texts are distinct, so a size of 4 means that each is there.
    EXPECT_THAT(inView({"评论0", "喜欢0", "暂无内容", "快去发表你的看法吧"}), SizeIs(4));
    tap("喜欢0");
    wait(1);
    EXPECT_THAT(inView({"暂无内容", "快去发表你的看法吧"}), ElementsAre("暂无内容"));

    // A refusal with -1 is told as a network fault and its own message is dropped, while one with
    // 5 shows the message it brought.
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "看不到"));
    EXPECT_THAT(
        server.requests(COMMENTS),
        ElementsAre(Map{{"feedId", ""}, {"transmit", ""}, {"count", 10}, {"pageSource", ""}, {"insertComment", ""}}));
    EXPECT_THAT(server.requests(LIKES),
                ElementsAre(Map{{"feedId", ""}, {"transmit", ""}, {"count", 20}, {"pageSource", "school"}}));
    EXPECT_THAT(posted("UPDATE_EXTRA_COMMENT_COUNT"),
                ElementsAre(envelope(9, Map{{"feedId", ""}, {"commentCount", 0}})));
    for (const char* record : {"feed_comment_list_pageshow", "feed_like_list_pageshow"}) {
        EXPECT_THAT(tracked(record), ElementsAre(Map{{"source", "school"}}));
    }
}

TEST_F(CommentSheet, TheVideoHasSoundFromEachPlatformsVersionOnAndPausesWhenCovered) {
    struct Case {
        Platform platform;
        const char* version;
        bool isMuted;
    };
    // Sound starts at 1081 on iOS and at 450 on Android. A version that isn't a plain number, such
    // as "9999x", leaves the video muted however large it looks.
    for (const auto& [platform, version, isMuted] :
         {Case{Platform::IOS, "1080", true}, Case{Platform::IOS, "1081", false}, Case{Platform::Android, "449", true},
          Case{Platform::Android, "450", false}, Case{Platform::Android, "9999x", true}}) {
        startOn(platform);
        native().options().appVersion.put("appVersionCode", version);
        open("feedcomment/indexNuv");
        EXPECT_EQ(video().isMuted(), isMuted) << version;
    }

    // The same node is followed through the visit to the profile, so it must pause and resume in
    // place rather than be made anew.
    const VideoNode& player = video();
    EXPECT_TRUE(player.isPlaying());
    tap("u2.png");
    EXPECT_THAT(opened("PersonalProfile"), ElementsAre(Map{{"remoteId", "u2"}}));
    EXPECT_FALSE(player.isPlaying());
    back();
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(CommentSheet, TheOwnPostSaysMeAndATapOnItLowersTheKeyboard) {
    // The owner u1 is the user of the app, so the post says 我 instead of the name given here.
    openSheet({{"showKeyboard", 1}, {"feedData", Map{{"owner", "u1"}, {"userName", "林小满"}}}});
    EXPECT_TRUE(isKeyboardUp());
    type("写到一半");
    tapAt(boxOf("我").center());
    EXPECT_FALSE(isKeyboardUp());

    tap("写到一半");
    // The event also reaches the sheet when it is meant for another bid, and then the keyboard has
    // to stay up.
    post(ANDROID_CONFIG_CHANGE, {{"bid", "1"}});
    EXPECT_TRUE(isKeyboardUp());
    post(ANDROID_CONFIG_CHANGE, {{"bid", "1003806"}});
    EXPECT_FALSE(isKeyboardUp());
}

TEST_F(CommentSheet, UnfoldedOnAndroidItsTabsStillMeetInTheMiddleAndItsShadeCoversNoRow) {
    startOn(Platform::Android);
    server.reply(COMMENTS, page(records("a", 20), {{"showTips", "提示"}}));
    openSheet();
    // The resize comes after opening, so the second tab starts at 400, half of 800, only if the
    // widths follow the new size.
    shell().resize({800, 700});
    scroll(5000);
    EXPECT_EQ(boxOf("喜欢23").x, 400);
    EXPECT_LT(boxOf("提示").bottom(), boxOf("bg_comment_gradient.webp").y);
}

TEST_F(CommentSheet, EarlierPagesGoOnTopWithoutMovingTheRowsInView) {
    for (const Platform platform : PLATFORMS) {
        for (const bool isLikes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "platform " << static_cast<int>(platform) << ", likes " << isLikes);
            const char* path = isLikes ? LIKES : COMMENTS;
            startOn(platform);
            server.reply(path, page(records("a", 20), {{"remain", 1}, {"transmit", "next"}, {"showTips", "提示"}}));
            openSheet({{"gotolikeTab", isLikes ? 1 : 0}});
            // The sheet opens at the lower end, where the first record and the tip are. The top
            // row is out of view, so no second page has been asked for yet.
            EXPECT_THAT(inView({"名a1", "名a2", "提示"}), ElementsAre("名a2", "名a1", "提示"));
            EXPECT_EQ(server.count(path), 1);

            // A held request gets the reply that is set when it is released, which leaves time to
            // measure a row before the earlier page comes in.
            server.hold(path);
            scroll(-5000);
            const Rect before = boxOf("名a19");
            Array earlier = records("b", 10);
            // The rows that come in differ in height, so a shift reckoned from one fixed row
            // height would move the rows in view.
            earlier.map(1).put("content", std::string(120, 'w'));
            earlier.map(2).put("content", std::string(600, 'w'));  // more lines than a row shows
            server.reply(path, page(earlier, {{"showTips", "另一条提示"}}));
            release(path);
            EXPECT_NEAR(boxOf("名a19").y, before.y, 0.01);

            scroll(-5000);
            // b10 stands above b9 as in the first page. The earlier page's tip is left out, since
            // a tip belongs under the newest rows.
            EXPECT_THAT(inView({"名b9", "名b10", "另一条提示"}), ElementsAre("名b10", "名b9"));
            EXPECT_EQ(server.count(path), 2);
            EXPECT_EQ(server.last(path).text("transmit"), "next");
        }
    }
}

TEST_F(CommentSheet, APageOfManyRowsIsShownInTimeInProportionToItsSize) {
    Array many;
    for (int n = 1; n <= 10'000; ++n) {
        const std::string id = "a" + std::to_string(n);
        many.add(Map{{"commentId", id}, {"user", Map{{"userId", id}, {"name", "名" + id}}}});
    }
    for (const bool isLikes : {false, true}) {
        SCOPED_TRACE(isLikes ? "likes" : "comments");
        const char* path = isLikes ? LIKES : COMMENTS;
        startOn(Platform::Android);
        server.reply(path, page(many));
        // Held so that the time measured covers the making of the rows and not the opening of the
        // sheet.
        server.hold(path);
        openSheet({{"gotolikeTab", isLikes ? 1 : 0}});
        // Under the sanitizers rows made in one pass take a fraction of this, and each put at the top in turn minutes.
        const auto start = CpuClock::now();
        release(path);
        EXPECT_LT(CpuClock::now() - start, std::chrono::seconds(10));
        EXPECT_THAT(inView({"名a1", "名a2", "名a3"}), ElementsAre("名a3", "名a2", "名a1"));
    }
}

TEST_F(CommentSheet, AnEmptyPageIsFollowedAtOnceAndAFailedOneIsNotAskedForAgain) {
    // An empty page that says more remains leads to a third request, while a refusal ends the
    // asking at two.
    const std::vector<std::pair<Map, int>> cases{{page({}, {{"remain", 1}}), 3}, {refusal(1, "稍后再试"), 2}};
    for (const auto& [second, asked] : cases) {
        startOn(Platform::IOS);
        for (const char* path : {COMMENTS, LIKES}) {
            server.reply(path, page(records("a", 2), {{"remain", 1}}));
            // Two rows don't fill the view, so releasing the first page makes the sheet ask for
            // the second at once. That request waits here until its reply is set.
            server.hold(path);
        }
        openSheet();
        for (const char* path : {COMMENTS, LIKES}) {
            release(path);
            // This compares pointers, not texts, which works because the loop takes them from the
            // same constants.
            if (path == LIKES) tap("喜欢2");
            wait(1);
            server.reply(path, second);
            release(path);
            EXPECT_EQ(server.count(path), asked);
            EXPECT_TRUE(shows("名a1"));
        }
    }
}

TEST_F(CommentSheet, ALongTipUnderTheLikesFillsItsRow) {
    std::string tip;
    // Thirty times ten characters make a tip of 300, too long for three lines at either width.
    for (int n = 0; n < 30; ++n) {
        tip += "这是一条很长的提示，";
    }
    for (const Platform platform : PLATFORMS) {
        for (const double width : {320.0, 390.0}) {
            startOn(platform);
            shell().resize({width, width == 320 ? 568.0 : 844.0});
            server.reply(LIKES, page(records("a", 3), {{"showTips", tip}}));
            openSheet({{"gotolikeTab", 1}});
            const auto sightings = driver().sightings();
            const auto found = std::ranges::find(sightings, tip, &desktop::Sighting::name);
            // Must stop the test here, as the iterator is dereferenced next.
            ASSERT_NE(found, sightings.end());
            const auto& label = dynamic_cast<const LabelNode&>(*found->node);
            // Every line that the row's 80 points hold, where three were once all.
            EXPECT_GT(label.textLayout()->spanBoxes(0).size(), 3U) << width;
            EXPECT_LE(label.textLayout()->size().height, 80) << width;
        }
    }
}

TEST_F(CommentSheet, ANameKeepsItsPlaceBesideALongTagWhichIsCut) {
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            for (const NameAndTag& pair : namesAndTags()) {
                SCOPED_TRACE(screen.width);
                startOn(platform, screen);
                // One record goes to both tabs, so the same check covers a like's row and a
                // comment's row.
                Map record = comment("c1").put("userLabel", pair.tag);
                record.map("user").put("name", pair.name);
                server.reply(LIKES, page({record}));
                openWith({record});
                expectNameBesideTag(pair);
                tap("喜欢1");
                wait(1);
                expectNameBesideTag(pair);
            }
        }
    }
}

TEST_F(CommentSheet, ThePageAfterAnEmptyFirstPageIsAnEarlierPage) {
    struct Case {
        bool isLikes;
        const char* tab;
        std::vector<std::string> rows;
    };
    for (const Platform platform : PLATFORMS) {
        // Both keep their empty row below what the page brings, which goes on top as any earlier page does.
        for (const auto& [isLikes, tab, rows] :
             {Case{false, "评论2", {"名b2", "名b1", "暂无内容", "快去发表你的看法吧"}},
              Case{true, "喜欢5", {"名b2", "名b1", "暂无内容"}}}) {
            SCOPED_TRACE(testing::Message() << "platform " << static_cast<int>(platform) << ", likes " << isLikes);
            const char* path = isLikes ? LIKES : COMMENTS;
            startOn(platform);
            // This reply has no list at all, just a total of 5 and the word that more remains. The
            // comments then take the next page's total and read 评论2, while the likes stay at 喜欢5.
            server.reply(path, ok(Map{{"remain", 1}, {"transmit", "k1"}, {"total", 5}, {"showTips", "提示"}}));
            server.hold(path);
            openSheet({{"gotolikeTab", isLikes ? 1 : 0}});
            release(path);
            server.reply(path, page(records("b", 2), {{"showTips", "另一条提示"}}));
            release(path);

            // No tip of a further page, and for the likes no count.
            EXPECT_EQ(inView({"名b1", "名b2", "暂无内容", "快去发表你的看法吧", "提示", "另一条提示"}), rows);
            EXPECT_TRUE(shows(tab));
            EXPECT_THAT(server.requests(path), SizeIs(2));
            EXPECT_EQ(server.last(path).text("transmit"), "k1");
        }
    }
}

TEST_F(CommentSheet, TheOpenedAtCommentIsAskedForOnceAndShownOnce) {
    server.hold(COMMENTS);
    openSheet({{"commentId", "X"}});
    // X comes first as the inserted comment and again in the next page, where it must be dropped.
    // B then stands above A, and X stays lowest.
    server.reply(COMMENTS, page({comment("X").put("insert", 1), comment("A")}, {{"remain", 1}}));
    release(COMMENTS);
    server.reply(COMMENTS, page({comment("X"), comment("B")}));
    release(COMMENTS);

    EXPECT_THAT(inView({"A", "B", "X"}), ElementsAre("B", "A", "X"));
    EXPECT_EQ(server.requests(COMMENTS).at(0).text("insertComment"), "X");
    // Asking for X again would have it inserted into each further page.
    EXPECT_EQ(server.requests(COMMENTS).at(1).text("insertComment"), "");
}

TEST_F(CommentSheet, ARefreshSupersedesWhatWentBeforeIt) {
    server.hold(COMMENTS);
    openSheet({{"commentId", "X"}, {"feedOwner", "u1"}});
    server.reply(COMMENTS, page({comment("X").put("insert", 1)}, {{"remain", 1}, {"transmit", "next"}}));
    release(COMMENTS);
    tap("发布评论");
    send("新的");
    // The accepted comment starts the list over, so the cursor is empty although the page before
    // gave "next".
    EXPECT_EQ(server.last(COMMENTS).text("transmit"), "");

    // The user owns the post and could delete X, but while the refresh is under way a held row
    // offers no actions.
    hold("X");
    EXPECT_FALSE(shows("取消"));

    server.reply(COMMENTS, page({comment("新的"), comment("X")}));
    release(COMMENTS, 2);
    // A page that arrives after the refresh must add no row, so 迟到 stays out and the count remains
    // 2.
    server.reply(COMMENTS, page({comment("迟到")}));
    release(COMMENTS);
    EXPECT_THAT(inView({"迟到", "X", "新的", "评论2"}), ElementsAre("评论2", "X", "新的"));
}

TEST_F(CommentSheet, OnlyTheLatestReplyIsKeptAsADraft) {
    openWith({comment("A"), comment("B", "u3"), comment("C").put("canReply", 2)});
    // A canReply of 2 means that a tap raises no keyboard.
    tap("C");
    EXPECT_FALSE(isKeyboardUp());

    tap("A");
    type("给A的");
    tap("评论3");
    hold("B");
    // Starting a reply to B is enough to drop the draft for A, though nothing is typed for B. Back
    // at A the prompt shows instead of 给A的.
    tap("回复");
    wait(0.2);
    EXPECT_TRUE(shows("回复:名u3"));
    tap("评论3");
    tap("A");
    EXPECT_TRUE(shows("回复:名u2"));
}

TEST_F(CommentSheet, ARefusedSendKeepsItsTextAndALocalCommentJoinsTheRows) {
    server.reply(COMMENTS, page({comment("A"), comment("B")}, {{"showTips", "提示"}}));
    openSheet({{"showKeyboard", 1}});
    server.hold(SEND);
    send("你好");
    // The first send is still held, so a second return must not send the text twice.
    pressReturn();
    EXPECT_EQ(server.count(SEND), 1);
    EXPECT_EQ(server.last(SEND).get("replyCommentId"), "");

    // The send reads `errcode` alone, so an `ec` of 0 beside a missing or refusing one is a failure, told as such.
    for (const Map& failure : {refusal(7, ""), refusal(7, "太快了"), refusal(-1, "内部错误"), Map{{"ec", 0}},
                               Map{{"ec", 0}, {"errcode", 7}}, Map{{"ec", 0}, {"errcode", -1}, {"errmsg", "坏"}}}) {
        server.reply(SEND, failure);
        release(SEND);
        EXPECT_TRUE(shows("你好")) << toJson(failure);
        // Sends the kept text again, so that each failure in turn has a request to answer and one
        // is left over for the reply after the loop.
        pressReturn();
    }
    // Six failures make five toasts: an empty message is shown as nothing, while a missing one is
    // told as a network fault.
    EXPECT_THAT(toasts(), ElementsAre("太快了", "网络异常", "网络异常", "网络异常", "网络异常"));

    // The comment that comes with this refusal joins the rows at the bottom, above the tip. The
    // count stays at 2 and the list isn't asked for again.
    server.reply(SEND, refusal(4019, "", comment("000000")));
    release(SEND);
    EXPECT_THAT(inView({"评论2", "A", "B", "000000", "提示"}), ElementsAre("评论2", "B", "A", "000000", "提示"));
    // Such a row takes neither a reply nor an action.
    tap("000000");
    hold("000000");
    EXPECT_FALSE(isKeyboardUp() || shows("取消"));
    EXPECT_TRUE(shows("发布评论"));
    EXPECT_EQ(server.count(COMMENTS), 1);
}

TEST_F(CommentSheet, AfterAFailedFirstPageOrRefreshALocalCommentKeepsItsTipsAndAsksForWhatIsAbove) {
    for (const Platform platform : PLATFORMS) {
        for (const bool isRefresh : {false, true}) {
            SCOPED_TRACE(testing::Message() << "platform " << static_cast<int>(platform) << ", refresh " << isRefresh);
            startOn(platform);
            // Enough comments that the top row stays out of view, and more of them.
            server.reply(COMMENTS, isRefresh ? page(records("a", 20), {{"remain", 1}, {"showTips", "提示"}})
                                             : refusal(1, "稍后再试"));
            openSheet();
            server.hold(COMMENTS);
            if (isRefresh) {
                tap("发布评论");
                send("新的");  // accepted, so the list starts again from its first page
            }
            // Set after the first send has gone through, since that one has to be accepted to
            // start the refresh.
            server.reply(SEND, refusal(4019, "", comment("000000")));
            tap("发布评论");
            send("本地");
            if (isRefresh) {
                server.reply(COMMENTS, refusal(1, "稍后再试"));
                release(COMMENTS);
            }
            std::vector<std::string> rows{"000000"};
            if (isRefresh) rows.emplace_back("提示");
            EXPECT_EQ(inView({"000000", "提示", "快去发表你的看法吧"}), rows);

            // The comment alone at the top asks for the page before it, from the start.
            EXPECT_EQ(server.count(COMMENTS), isRefresh ? 3 : 2);
            EXPECT_EQ(server.last(COMMENTS).text("transmit"), "");
            server.reply(COMMENTS, page({comment("B")}));
            release(COMMENTS);
            rows.insert(rows.begin(), "B");
            EXPECT_EQ(inView({"B", "000000", "提示"}), rows);
            // Each round has one refused list. The send that brought the local comment says
            // nothing.
            EXPECT_THAT(toasts(), ElementsAre("稍后再试"));
        }
    }
}

TEST_F(CommentSheet, DeletingIsForTheWriterAndThePostsOwner) {
    struct Case {
        const char* me;
        const char* writer;
        const char* owner;
        std::vector<std::string> actions;
    };
    // The writer may delete but not report, the post's owner may do both, and others may just
    // report. In the last case all ids are empty, and two empty ids must not pass for the same
    // person.
    for (const auto& [me, writer, owner, actions] :
         {Case{"u1", "u1", "u2", {"删除"}}, Case{"u1", "u2", "u1", {"删除", "举报"}}, Case{"u1", "u2", "u3", {"举报"}},
          Case{"", "", "", {"举报"}}}) {
        startOn(Platform::Android);
        native().setProfile(Map{{"userinfo", Map{{"userId", me}}}});
        openWith({comment("A", writer)}, {{"feedOwner", owner}});
        hold("A");
        EXPECT_EQ(inView({"删除", "举报"}), actions);
    }
}

TEST_F(CommentSheet, CopiesReportsAndDeletesDownToTheEmptyRow) {
    // The comment is by u2, so it is owning the post that lets u1 delete it.
    openWith({comment("A")}, {{"feedOwner", "u1"}});
    const auto choose = [this](std::string_view action) {
        hold("A");
        EXPECT_TRUE(shows("名u2:短"));
        tap(action);
    };
    choose("复制");
    choose("举报");
    server.reply(REPORT, refusal(-1, "不收"));
    choose("举报");
    server.reply(DELETE, refusal(3, "删不掉"));
    choose("删除");
    EXPECT_THAT(toasts(), ElementsAre("已复制", "已举报", "网络异常", "删不掉"));
    // Copying takes the full original text, not the shorter one in the action sheet's title.
    EXPECT_THAT(called("Clipboard.setText"), ElementsAre(Array{"全文A"}));
    for (const char* path : {REPORT, DELETE}) {
        EXPECT_EQ(server.last(path), (Map{{"feedId", "f1"}, {"commentId", "A"}}));
    }

    server.reply(DELETE, ok());
    server.reply(COMMENTS, page({}, {{"showTips", "提示"}}));
    choose("删除");
    EXPECT_THAT(inView({"评论0", "A", "提示", "暂无内容"}), ElementsAre("评论0", "暂无内容"));
}

TEST_F(CommentSheet, ARemarkRenamesThatUsersRows) {
    openWith({comment("A"), comment("B", "u3"), comment("C")});
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "同桌"}});
    EXPECT_THAT(inView({"同桌", "名u3"}), ElementsAre("同桌", "名u3", "同桌"));
    // Without a remark the rows fall back to the real name, not to the name 名u2 that they had at
    // first.
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}});
    EXPECT_THAT(inView({"同桌", "真名"}), ElementsAre("真名", "真名"));
}

TEST_F(CommentSheet, ACommentsAvatarReplacesTheRoutesSourceAndALikeOnlyFillsItIn) {
    // The route already has the source "server". The comment's avatar overwrites it, the first
    // like keeps it, and the second like, whose route has none, gets the sheet's own.
    Map first = comment("A").put("avatarGoto", PROFILE_ROUTE).put("timeDesc", "刚刚").put("userLabel", "作者");
    first.map("user").put("avatar", "https://x/a.png").put("location", Map{{"schoolName", "一中"}});
    server.reply(LIKES, page({first, comment("B", "u3").put("avatarGoto", R"({"pageName":"PersonalProfile"})")}));
    openWith({first}, {{"pageSource", "albumFeedDetail"}});
    tap("a.png");
    back();
    tap("喜欢2");
    wait(1);
    EXPECT_THAT(inView({"作者", "刚刚 · 一中"}), SizeIs(2));
    tap("名u2");
    back();
    tap("名u3");
    EXPECT_THAT(opened("PersonalProfile"),
                ElementsAre(Map{{"source", "album_feed_detail_comment_list_avatar"}}, Map{{"source", "server"}},
                            Map{{"source", "album_feed_detail_like_list_avatar"}}));
}

TEST_F(CommentSheet, OpenedAtTheLikesItFindsTheCommentsAtTheirEnd) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        // Opening at the likes overrides the wish for a keyboard.
        openWith(records("a", 20), {{"gotolikeTab", 1}, {"showKeyboard", 1}});
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_THAT(tracked("feed_like_list_pageshow"), SizeIs(1));
        EXPECT_THAT(tracked("feed_comment_list_pageshow"), IsEmpty());

        driver().swipe({40, 400}, {300, 0});
        wait(1);
        EXPECT_THAT(tracked("feed_comment_list_pageshow"), SizeIs(1));
        tap("评论20");
        // a1 is the lowest row, so it is in view only if the comments were brought to their end
        // although they weren't the tab shown first.
        EXPECT_TRUE(shows("a1"));
    }
}

TEST_F(CommentSheet, APullClosesItOnIOSOrAsksTheHostOnce) {
    openWith({}, {{"isSubView", 1}});
    // A pull of 80 is too short to count, while one of 200 does.
    pullDown(80);
    wait(1);
    EXPECT_THAT(posted("FEED_COMMENT_LIKE_ZYL_CLOSE"), IsEmpty());
    pullDown(200);
    EXPECT_THAT(posted("FEED_COMMENT_LIKE_ZYL_CLOSE"), ElementsAre(envelope(9)));
    EXPECT_FALSE(isClosed());

    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.reply(LIKES, page({}));
        openSheet({{"gotolikeTab", 1}});
        pullDown(200);
        // Without isSubView the sheet closes itself on iOS, and on Android the same pull leaves it
        // open.
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

}  // namespace
}  // namespace kovira
