/*
 * Opens two versions of a feed card from test data, pushes new data into the open window and
 * checks what is drawn, logged, requested and posted. What has no name to tap, such as the pager's
 * dots and the backgrounds, is found by walking the window's node tree and matching size or
 * colour. The versions differ in what a push leaves behind: the first keeps its log fields, the
 * second drops them. A last test needs no page and checks how stack traces name the first
 * version's classes.
 */
#include <algorithm>

#include "host/view/node.h"
#include "runtime/older/nuv_vm.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* POPUP_REPORT = "/ext/kovira/notify/popupReport";
constexpr const char* DELETE_FEED = "FeedBanner_deleteFeed";
constexpr const char* CLOSE = "kovira_banner_close3.png";
constexpr const char* HELP = "kovira_banner_question.png";
constexpr const char* ARROW = "kovira_banner_right_nav_gray.png";
/// Long enough for the pager to advance once and come to rest.
constexpr double ONE_TURN = 3.5;

std::string routeTo(const std::string& pageName) {
    return Route{pageName}.toText();
}

Array images(int count) {
    Array all;
    for (int n = 1; n <= count; ++n) {
        const std::string name = "p" + std::to_string(n);
        // Each picture leads to a page of its own name, so the page opened tells which picture was
        // tapped.
        all.add(Map{{"url", "https://x/" + name + ".png"}, {"goto", routeTo(name)}});
    }
    return all;
}

void collect(const Node& node, std::vector<const Node*>& nodes) {
    // Parents come before their children and siblings keep their order, which lets dots() read its
    // row from first to last. The pointers belong to the window's tree, so nodes() gathers them
    // anew on each call.
    nodes.push_back(&node);
    for (const auto& child : node.children()) {
        collect(*child, nodes);
    }
}

class FeedCard : public PageTest {
protected:
    void push(const Map& data) {
        window().updateView(data);
        settle();
    }

    void tapAndReturn(std::string_view name, Where where = Where::current()) {
        tap(name, 1, where);
        // For controls that lead somewhere: if the tap opens nothing, this closes the card itself.
        back();
    }

    std::vector<const Node*> nodes() {
        std::vector<const Node*> all;
        collect(window().surface(), all);
        return all;
    }

    /// "*" for the marked dot, and "-" for the others.
    std::string dots() {
        std::string row;
        for (const Node* node : nodes()) {
            // A dot is told only by being childless and exactly 3 high, so another leaf of that
            // height in the card would add to the row.
            if (node->frame().height != 3 || !node->children().empty()) continue;
            row += node->style().background == BLACK ? '*' : '-';
        }
        return row;
    }

    bool hasBackground(Color color) {
        return std::ranges::any_of(nodes(), [color](const Node* node) { return node->style().background == color; });
    }

    bool hasGradient() {
        return std::ranges::any_of(nodes(), [](const Node* node) { return node->style().gradient.has_value(); });
    }
};

TEST_F(FeedCard, PicturesLoopWithTheirDotsAndPauseWhileCovered) {
    open("feedbanner/index", {.extraInitMap = {{"images", images(3)}}});
    // One turn falls within each wait of 3.2, so the three rows and the check after them cover 9.6
    // and the step from the last picture back to the first.
    for (const char* row : {"*--", "-*-", "--*"}) {
        EXPECT_EQ(dots(), row);
        wait(3.2);
    }
    EXPECT_EQ(dots(), "*--");

    tap("p1.png");
    EXPECT_EQ(topWindow(), "p1");
    // Long enough for a turn if the card were not covered; the dots must stand still, and turning
    // goes on after the return.
    wait(ONE_TURN);
    back();
    EXPECT_EQ(dots(), "*--");
    wait(ONE_TURN);
    EXPECT_EQ(dots(), "-*-");
    EXPECT_TRUE(shows("p2.png"));
    EXPECT_THAT(journal.analytics, IsEmpty());
}

TEST_F(FeedCard, NewPicturesStartAtTheFirstWithOneDotMarked) {
    open("feedbanner/index", {.extraInitMap = {{"images", images(3)}}});
    const std::pair<int, const char*> cases[] = {{12, "*-----------"}, {2, "*-"}, {1, ""}, {0, ""}};
    for (const auto& [count, row] : cases) {
        // Lets the pager leave the first picture where it can, so the push has something to reset.
        // A single picture has no dots.
        wait(ONE_TURN);
        push({{"images", images(count)}});
        EXPECT_EQ(dots(), row);
        EXPECT_EQ(shows("p1.png"), count > 0);
    }
}

TEST_F(FeedCard, EachControlOpensItsRouteAndTheLogFieldsOutliveAPush) {
    const Map logFields{{"logId", 7}, {"logMap", Map{{"topic", "sky"}}}};
    open("feedbanner/index", {.extraInitMap = logFields});
    push({{"button", Map{{"title", "参与"}}},
          {"goto", routeTo("Join")},
          {"goto_desc", routeTo("Rules")},
          {"more", Map{{"title", "更多"}, {"goto", routeTo("Posts")}}}});
    for (const auto& [control, page] : {std::pair{"参与", "Join"}, {HELP, "Rules"}, {ARROW, "Posts"}}) {
        tapAndReturn(control);
        EXPECT_THAT(opened(page), SizeIs(1)) << page;
    }
    EXPECT_THAT(tracked("feed_activity_join_click"), ElementsAre(logFields));

    // Without goto_desc the help icon goes, without a route in "more" its arrow goes, and an empty
    // button stays hidden although goto is given.
    push({{"button", Map()}, {"goto", routeTo("Join")}, {"more", Map{{"title", "更多"}}}});
    EXPECT_THAT(pictures(), ElementsAre(CLOSE));
    EXPECT_FALSE(shows("参与"));
    tap("更多");
    // Two clicks: the arrow before, and 更多 now, which is logged although it leads nowhere.
    EXPECT_EQ(tracked("feed_activity_joined_click"), std::vector(2, logFields));
    EXPECT_EQ(topWindow(), "feedbanner/index");
}

TEST_F(FeedCard, ColoursStayUntilReplacedAndTheShadeNeedsABackground) {
    const Map gradient{{"startColorStr", "#FF0000FF"}, {"endColorStr", "#000000FF"}};
    open("feedbanner/index", {.extraInitMap = {{"gradient", gradient}}});
    // This gradient lacks its end colour and replaces the whole one from the opening, so none is
    // drawn.
    push({{"bgColor", "#0000FF"}, {"gradient", Map{{"startColorStr", "#FF0000FF"}}}});
    EXPECT_FALSE(hasGradient());

    push({{"bgColor", "#0000FF"}, {"gradient", gradient}, {"button", Map{{"title", "去"}, {"bgColor", "#FF0000"}}}});
    EXPECT_TRUE(hasBackground({255, 0, 0}));
    // Only the button is replaced, and with it its red ground; the card's own blue and the
    // gradient outlast the push.
    push({{"button", Map{{"title", "去"}}}});
    EXPECT_FALSE(hasBackground({255, 0, 0}));
    EXPECT_TRUE(hasBackground({0, 0, 255}));
    EXPECT_TRUE(hasGradient());
}

TEST_F(FeedCard, AConfirmedCloseReportsAndAsksForTheItemAsItIsThen) {
    const struct {
        const char* entry;
        const char* message;
        Map item;
    } cases[] = {
        {"feedbanner/index", "今日不在展示", {{"position", 4}}},
        {"feedbanner2/index", "今日不再展示", {{"position", 4}, {"feedId", ""}}},
    };
    for (const auto& [entry, message, item] : cases) {
        startOn(Platform::Android);
        // The report stays unanswered in this test, so the deletion must be posted without waiting
        // for it.
        server.hold(POPUP_REPORT);
        open(entry, {});
        tap(CLOSE);
        EXPECT_THAT(journal.analytics, IsEmpty());

        push({{"type", 9}, {"feedId", "f1"}, {"alert", Map{{"title", "不想看？"}}}});
        tap(CLOSE);
        EXPECT_TRUE(shows("不想看？") && shows(message));
        tap("取消");
        tap(CLOSE);
        // This push arrives while the alert is open. The posted item takes position 4 from it, and
        // in the second version an empty feedId, since f1 was not repeated; the one report still
        // carries type 9 from before.
        push({{"type", "other"}, {"position", 4}});
        tap("确认");

        EXPECT_THAT(tracked("feed_activity_close_click"), SizeIs(2));
        EXPECT_THAT(server.requests(POPUP_REPORT), ElementsAre(Map{{"type", 9}}));
        EXPECT_THAT(posted(DELETE_FEED), ElementsAre(Map{{"dst_l_evn", "zyl2native"}, {"event_msg", item}}));
    }
}

TEST_F(FeedCard, TheSecondVersionLogsOnlyATypedCardAndNeverMixesPushes) {
    Map card{{"image", "https://x/poster.png"}, {"goto_desc", routeTo("Poster")}, {"type", ""}};
    // The clone keeps logId and username out of card, which is pushed later. With an empty type
    // the poster opens its route but logs nothing, and the close icon brings up no alert.
    open("feedbanner2/index", {.extraInitMap = card.clone().put("logId", "old").put("username", "小助手")});
    EXPECT_TRUE(shows("小助手"));
    tapAndReturn("poster.png");
    tap(CLOSE);
    EXPECT_FALSE(shows("屏蔽广告"));

    push(card.put("type", "poster"));
    EXPECT_FALSE(shows("小助手"));
    tapAndReturn("poster.png");
    EXPECT_THAT(opened("Poster"), SizeIs(2));
    // One click for two visits, with logId empty: "old" from the opening is gone.
    EXPECT_THAT(tracked("feed_activity_goto_click"), ElementsAre(Map{{"logId", ""}, {"logMap", Map()}}));

    tap(CLOSE);
    EXPECT_TRUE(shows("屏蔽广告"));
    tap("确认");
    EXPECT_EQ(posted(DELETE_FEED).at(0).map("event_msg"), (Map{{"position", -1}, {"feedId", ""}}));
}

TEST_F(FeedCard, OpenedWithoutDataItIsTheOfficialOneAndLeadsNowhere) {
    open("feedbanner/index", {});
    EXPECT_THAT(texts(), Contains("Kovira官方小助手"));
    EXPECT_THAT(pictures(), Contains("kovira_official_avatar.png"));
    for (const char* control : {CLOSE, HELP, ARROW}) {
        tap(control);
    }
    EXPECT_THAT(tracked("feed_activity_joined_click"), ElementsAre(Map()));

    open("feedbanner2/index", {});
    EXPECT_THAT(pictures(), testing::IsSupersetOf({"kovira_official_avatar.png", "theme3new.png"}));
    tap(CLOSE);
    tap("theme3new.png");
    EXPECT_THAT(texts(), ElementsAre("Kovira官方小助手"));
    // The one entry is the arrow's click on the first version; the other taps log nothing without
    // data.
    EXPECT_THAT(journal.analytics, SizeIs(1));
}

TEST_F(FeedCard, ALongTitleAndDescriptionAreShownWhole) {
    const std::string title = "寒假摄影大赛开始报名啦，拍下你和同学的冬天，优秀作品将登上全校同学的小组件";
    const std::string desc = "报名截止到下周五晚上十点，每人最多可以投稿三张照片，评选结果将在开学第一周公布";
    open("feedbanner/index", {.extraInitMap = {{"title", title}, {"desc", desc}}});
    // More than three lines each, at 22 and 15 a line.
    EXPECT_GT(boxOf(title).height, 3 * 22);
    EXPECT_GT(boxOf(desc).height, 3 * 15);
    EXPECT_LT(boxOf(title).bottom(), boxOf(desc).y);
}

TEST_F(FeedCard, ATextTooLongForTheCardKeepsTheLinesThatFitInsideIt) {
    const Color cardGround{217, 255, 141};
    std::string title;
    std::string desc;
    for (int time = 0; time < 20; ++time) {
        title += "寒假摄影大赛开始报名啦";
        desc += "报名截止到下周五晚上十点";
    }
    for (const Platform platform : PLATFORMS) {
        SCOPED_TRACE(platform == Platform::IOS ? "iOS" : "Android");
        startOn(platform, {320, 568});
        open("feedbanner/index", {.extraInitMap = {{"images", images(2)},
                                                   {"tag", "#本周话题"},
                                                   {"title", title},
                                                   {"desc", desc},
                                                   {"button", Map{{"title", "立即参与"}}},
                                                   {"goto", routeTo("join")},
                                                   {"goto_desc", routeTo("rules")}}});
        const std::vector<const Node*> all = nodes();
        const auto card =
            std::ranges::find_if(all, [&](const Node* node) { return node->style().background == cardGround; });
        ASSERT_NE(card, all.end());
        // Brings the card's corner into the window's coordinates, so that it can be compared with
        // boxOf.
        const Point origin = (*card)->toWindow({});
        const Rect cardBox{origin.x, origin.y, (*card)->frame().width, (*card)->frame().height};
        for (const std::string& text : {std::string("#本周话题"), title, desc, std::string("立即参与")}) {
            const Rect box = boxOf(text);
            EXPECT_GE(box.y, cardBox.y) << text.substr(0, 12);
            EXPECT_LE(box.bottom(), cardBox.bottom()) << text.substr(0, 12);
        }
        // The tag line, with its dots at the right end, stays below the close icon in the corner.
        const double belowClose = boxOf(CLOSE).bottom();
        EXPECT_GE(boxOf("#本周话题").y, belowClose);
        EXPECT_EQ(dots(), "*-");
        for (const Node* node : all) {
            if (node->frame().height == 3 && node->children().empty()) {
                EXPECT_GE(node->toWindow({}).y, belowClose);
            }
        }
        // Both keep some of their lines.
        EXPECT_GT(boxOf(title).height, 2 * 22);
        EXPECT_GT(boxOf(desc).height, 2 * 15);
        // However many lines are cut, the button and the help icon must stay within reach and lead
        // to their routes.
        tapAndReturn("立即参与");
        tapAndReturn(HELP);
        EXPECT_THAT(opened("join"), SizeIs(1));
        EXPECT_THAT(opened("rules"), SizeIs(1));
    }
}

TEST(FeedCardTrace, NamesTheFirstVersionsClassesInTheOlderFormat) {
    const std::vector<nuv::Frame> frames{
        {.name = "build",
         .chunk = "src/pages/prompts/feedbanner/ads/banner_page.cpp",
         .currentLine = 20,
         .className = "BannerPage"},
        // A helper class of the pager's file.
        {.name = "fillData",
         .chunk = "src/pages/prompts/feedbanner/ads/banner.cpp",
         .currentLine = 18,
         .className = "ImageCell"},
        // The entry does not register.
        {.name = "main",
         .chunk = "src/pages/prompts/feedbanner/bundle.cpp",
         .shortSource = "bundle.cpp",
         .currentLine = 9},
    };
    // The class is printed with "ads" in front, the folder its chunk lies in, and the path is cut
    // to the file's name: build in BannerPage becomes adsBannerPage.build(banner_page.cpp:20). A
    // frame without a class keeps its bare method name.
    EXPECT_EQ(nuv::older::NuvVM::instance().traceback("oh", frames),
              "Exception: oh\n\tat adsBannerPage.build(banner_page.cpp:20)\n\tat adsImageCell.fillData(banner.cpp:18)"
              "\n\tat main(bundle.cpp:9)");
}

}  // namespace
}  // namespace kovira
