/*
 * Covers the schoolmate picker and the prompts that lead to the school search or, for the award,
 * to a route of its own. The picker loads proposed friends, lets the user toggle them and sends
 * the chosen ids; without proposals it turns into an invitation, and on leaving it opens the
 * public prompt if it was given one. Each prompt closes on either button and opens its next page
 * on the accepting one. Several tests put more than one opening into a single journal, so the
 * expected lists also show which steps leave no trace.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* LIST = "/ext/kovira/user/schoolmates";
constexpr const char* UPDATE = "/ext/kovira/user/updateFriendSchool";
constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* SEARCH_PAGE = "KVSchoolSearchPage";

// One record of the list reply. Without a third argument choose is an absent value, which leaves
// the person unchosen.
Map person(std::string_view id, std::string_view name, const Value& choose = {}) {
    return {{"userinfo", Map{{"userId", id}, {"name", name}}}, {"choose", choose}};
}

class SchoolmatePicker : public PageTest {
protected:
    void openPicker(const Map& reply, const Map& prompt = {}) {
        // The reply has to be in place before the page opens and asks for the list. An empty
        // prompt means that no public prompt follows on closing.
        server.reply(LIST, reply);
        open("schoolmerge/schoolmateIndexNuv", {.extraInitMap = prompt});
        wait(0.2);
    }
};

TEST_F(SchoolmatePicker, SendsTheChosenIdsInRowOrder) {
    // "乙" has an empty id, and "丁" carries choose as text. The report on showing names the people
    // with an id, chosen or not: "a,c,d".
    const Array people{person("a", "甲"), person("", "乙"), person("c", "丙", 1), person("d", "丁", "1")};
    openPicker(ok(Map{{"title", "谁也在这所学校？"}, {"list", people}}));
    EXPECT_TRUE(shows("谁也在这所学校？"));
    EXPECT_THAT(tracked("add_school_help_windowshow"), ElementsAre(Map{{"friend_id", "a,c,d"}}));

    tap("丙");
    // Dropping "丙" leaves nobody chosen and the button dead, which also proves that the text "1"
    // did not choose "丁".
    EXPECT_FALSE(tryTap("完成"));
    // Tapped from the bottom up, yet sent as "a,c": the ids follow the rows, and "乙" is left out
    // for want of an id.
    for (const char* name : {"丙", "乙", "甲"}) {
        tap(name);
    }
    // One for each of the four taps on a name, the one on "乙" included.
    EXPECT_THAT(called("KVFeedback.impactOccurred"), SizeIs(4));

    server.reply(UPDATE, refusal(1, "保存失败"));
    tap("完成");
    EXPECT_THAT(toasts(), ElementsAre("保存失败"));
    server.restore(UPDATE);
    // The refused attempt has kept the choice, so a second tap is enough to send it.
    tap("完成");
    EXPECT_EQ(server.last(UPDATE), (Map{{"friends", "a,c"}}));
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(opened("FeedPublicPage"), IsEmpty());
}

TEST_F(SchoolmatePicker, ShowsTheServersTitleWholeAboveTheGrid) {
    const std::string title = "谁是你的校友？选出和你在同一所学校的朋友，他们会更容易看到你的动态";
    for (const Platform platform : PLATFORMS) {
        // On a window this narrow the title wraps; it has to push the grid down, not run into it
        // or be cut.
        startOn(platform, {320, 568});
        openPicker(ok(Map{{"title", title}, {"list", Array{person("a", "甲")}}}));
        EXPECT_GT(boxOf(title).height, 2 * 16);
        EXPECT_LE(boxOf(title).bottom(), boxOf("甲").y);
    }
}

TEST_F(SchoolmatePicker, TakesNoTapsUntilTheListHasArrived) {
    // The hold outlasts the reply set by openPicker, so the page is open and has no people yet.
    // "甲" arrives already chosen and can be sent without another tap.
    server.hold(LIST);
    openPicker(ok(Map{{"list", Array{person("a", "甲", 1)}}}));
    EXPECT_FALSE(tryTap("完成"));
    release(LIST);
    tap("完成");
    EXPECT_THAT(server.requests(UPDATE), ElementsAre(Map{{"friends", "a"}}));
}

TEST_F(SchoolmatePicker, InvitesWhenThereIsNobodyToPropose) {
    // A refusal is read as a failure, whatever data it carries.
    const Map refused = refusal(1, "繁忙", Map{{"title", "谁也在这所学校？"}, {"list", Array{person("a", "甲")}}});
    for (const Map& reply : {ok(), ok(Map{{"list", Array()}}), refused}) {
        startOn(Platform::Android);
        openPicker(reply);
        // The picture is not a button; tapping it must change nothing.
        tap("img_whoCanSee_noData.png");
        // The refused reply has a title of its own, and the built-in one is shown all the same.
        EXPECT_THAT(texts(), ElementsAre("谁是你的校友？", "邀请第一个朋友来Kovira", "拍照贴到TA的屏幕", "去邀请"));
        tap("去邀请");
        // The invitation opens on top, and the picker stays beneath it.
        EXPECT_FALSE(isClosed());
        EXPECT_THAT(opened("InviteAlertViewController"), ElementsAre(Map{{"logSource", "feed_can_seen"}}));
        EXPECT_THAT(tracked("add_school_help_windowshow"), ElementsAre(Map{{"friend_id", ""}}));
        EXPECT_THAT(toasts(), IsEmpty());
    }
}

TEST_F(SchoolmatePicker, OpensThePublicPromptHoweverItIsLeft) {
    const Map prompt{{"title", "公开"}};
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openPicker(ok(Map{{"list", Array{person("a", "甲")}}}), prompt);
        pullDown(200);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
        // A pull has closed the page on iOS already. On Android it does nothing, and the page is
        // left by going back; both ways must open the prompt exactly once.
        if (!isClosed()) back();
        EXPECT_THAT(opened("FeedPublicPage"), ElementsAre(Map{{"extraInitMap", prompt}, {"showImmediately", "1"}}));
    }
}

using SchoolPrompts = PageTest;

TEST_F(SchoolPrompts, GiveWayToTheSearchOrJustClose) {
    const struct {
        const char* entry;
        const char* accept;
        const char* decline;
        const char* source;
    } cases[] = {
        {"FillSchoolAlert/indexNuv", "填写", "暂不填写", "feed"},
        {"schoolmerge/fillschoolIndexNuv", "填写", "暂不填写", "feed"},
        {"schoolfriendadd/indexNuv", "去填写", "取消", "no_friend_and_no_school"},
    };
    for (const auto& [entry, accept, decline, source] : cases) {
        startOn(Platform::IOS, {320, 568});
        // Both buttons are tried within one journal, so the single search page expected below
        // shows that declining opens none.
        for (const char* button : {decline, accept}) {
            open(entry, {.urlParams = {{"source", "feed"}}});
            tap(button);
            EXPECT_TRUE(isClosed()) << entry;
        }
        EXPECT_THAT(opened(SEARCH_PAGE), ElementsAre(Map{{"source", source}}));
    }
}

TEST_F(SchoolPrompts, TheFriendSlotPromptReportsItselfAndTakesTheOpenersTexts) {
    // The call that records the showing may fail without the user hearing of it.
    server.reply(POP_SHOW, refusal(1, "繁忙"));
    // An empty title counts as none and gives way to the built-in one, while the button takes the
    // text it is given.
    open("schoolfriendadd/indexNuv", {.extraInitMap = {{"title", ""}, {"btnText", "马上填"}}});
    EXPECT_THAT(texts(), ElementsAre("填写学校，获得更多朋友位", "可添加30位朋友，快去填写吧", "马上填", "取消"));
    EXPECT_THAT(tracked("school_guide_show"), ElementsAre(Map{{"source", "no_friend_and_no_school"}}));
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(Map{{"scene", "schoolGuide"}}));
    EXPECT_THAT(toasts(), IsEmpty());
}

TEST_F(SchoolPrompts, TheAwardReportsItselfAndGivesWayToItsRoute) {
    open("SchoolAward/indexNuv");
    EXPECT_THAT(server.requests(POP_SHOW), ElementsAre(Map{{"scene", "schoolReward"}}));
    tap("去添加朋友");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(opened("FriendList"), ElementsAre(Map{{"source", "school_award"}}));
}

TEST_F(SchoolPrompts, TheAwardsRouteOpensWholeWhenItsParametersComeAsText) {
    // The parameters are JSON text inside JSON text and have to be parsed a second time before
    // they are handed on. The remaining key "from" must survive in rest.
    const char* route = R"({"pageName":"FriendList","param":"{\"source\":\"school_award\"}","from":"award"})";
    open("SchoolAward/indexNuv", {.extraInitMap = {{"btnText", "去添加朋友"}, {"btnGoto", route}}});
    tap("去添加朋友");
    EXPECT_THAT(opened("FriendList"), ElementsAre(Map{{"source", "school_award"}}));
    EXPECT_EQ(journal.routes.back().rest, (Map{{"from", "award"}}));
}

TEST_F(SchoolPrompts, TheAwardFillsTheWindowAndALongDescriptionScrollsAboveTheButton) {
    std::string desc;
    for (int line = 0; line < 60; ++line) {
        desc += "全校同学一起点亮了学校的荣誉墙。";
    }
    for (const Platform platform : PLATFORMS) {
        startOn(platform, {320, 568});
        open("SchoolAward/indexNuv", {.extraInitMap = {{"title", "荣誉"}, {"desc", desc}, {"btnText", "去看看"}}});
        // The button spans the window less 30 in all, so 290 here.
        EXPECT_EQ(boxOf("去看看").right() - boxOf("去看看").x, 320 - 30);
        EXPECT_GT(boxOf("去看看").bottom(), 568 - 100);
        // Checked at the top and again at the far end, as the text must stay clear of the button
        // in both positions. The larger distance is meant to overshoot.
        for (const double points : {0.0, 5000.0}) {
            scroll(points);
            EXPECT_LE(boxOf(desc).bottom(), boxOf("去看看").y) << points;
        }
        tap("去看看");
        EXPECT_TRUE(isClosed());
    }
}

}  // namespace
}  // namespace kovira
