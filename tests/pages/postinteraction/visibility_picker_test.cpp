/*
 * Drives the page that sets who may see a feed against a scripted server, and reads the outcome
 * from the message posted on completing. A scripted reply has to be in place before the page opens
 * or hears of a school update, since either makes it ask for the list. The helpers build such a
 * reply, open the page on it and boil the posted message down to a short word, so that a table can
 * compare many starting choices and taps.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* LIST = "/ext2/kovira/feed/visibleList";
constexpr const char* UPDATE = "/ext2/kovira/feed/visibleUpdate";
constexpr const char* COMPLETE = "VISIBLE_PERMISSIONS_COMPLETE";

constexpr const char* SCHOOL_ROUTE = R"({"pageName":"SchoolSearch"})";

/// The friends "a", "b" and "c", of whom the server has chosen those in `chosen`, with a school and the user's own row.
Map choices(std::string_view chosen = "", const Map& school = {{"canComplete", 1}}, int self = 0) {
    Array friends;
    for (const char* id : {"a", "b", "c"}) {
        // A plain substring search, so "ac" marks a and c; it works because each id is a single
        // letter.
        const bool isChosen = chosen.find(id) != std::string_view::npos;
        friends.add(Map{{"userinfo", Map{{"userId", id}, {"name", id}}}, {"choose", isChosen ? 1 : 0}});
    }
    return ok(Map{{"school", school}, {"self", Map{{"choose", self}}}, {"friendList", friends}});
}

class VisibilityPicker : public PageTest {
protected:
    void openPicker(const Map& reply, const Map& input = {}) {
        server.reply(LIST, reply);
        open("VisiblePermissionList/indexNuv", {.urlParams = input});
        wait(0.3);
    }

    /// Completes, and tells what was announced: "school", "all" or "me", then the ids. "none" if the button refuses.
    std::string complete() {
        if (!tryTap("完成")) return "none";
        // Messages pile up over the rounds of a test, so the last one belongs to this tap.
        const Map choice = posted(COMPLETE).back().map("event_msg");
        // Only "all " ends in a space, so every friend reads "all a,b,c", while ids left behind a
        // school choice would read "schoola" and fail the comparison.
        const auto word = [&](const char* key, std::string text) { return choice.text(key) == "1" ? text : ""; };
        return word("isSelectSchool", "school") + word("isSelectAll", "all ") + word("isOnlyMeself", "me") +
               choice.text("selectIds");
    }
};

TEST_F(VisibilityPicker, SavesAnnouncesAndRemembersOnlyMe) {
    open("VisiblePermissionList/indexNuv");
    wait(0.3);
    tap("仅自己");
    // A refusal shows the server's own words and a dropped request a network fault. After both the
    // page must stay open and announce nothing, so that the same button can try again.
    server.reply(UPDATE, refusal(1, "保存失败"));
    tap("完成");
    server.drop(UPDATE);
    tap("完成");
    EXPECT_THAT(posted(COMPLETE), IsEmpty());
    server.restore(UPDATE);
    tap("完成");

    EXPECT_TRUE(isClosed());
    EXPECT_THAT(toasts(), ElementsAre("保存失败", "网络异常", "已保存"));
    EXPECT_THAT(called("KVFeedback.impactOccurred"), ElementsAre(Array{0}));
    EXPECT_EQ(server.last(LIST), (Map{{"feedId", "u1-p1"}, {"feedType", "1"}, {"isAlbum", "0"}}));
    EXPECT_EQ(server.last(UPDATE), (Map{{"feedId", "u1-p1"}, {"school", "0"}, {"isSelf", "1"}, {"friends", ""}}));
    EXPECT_THAT(posted(COMPLETE), ElementsAre(envelope(9, Map{{"feedId", "u1-p1"},
                                                              {"isOnlyMeself", "1"},
                                                              {"isAudio", "0"},
                                                              {"feedType", "1"},
                                                              {"isSelectSchool", "0"},
                                                              {"isSelectAll", "0"},
                                                              {"selectIds", ""}})));
    EXPECT_EQ(tracked("specify_finish_clk").back(),
              (Map{{"is_school", "0"}, {"is_fill", "0"}, {"is_self", "1"}, {"friend_id", ""}, {"feed_id", "u1-p1"}}));
    EXPECT_EQ(native().deviceStore().get("kShowedhoCanSeeSchoolNewTips"), true);

    open("VisiblePermissionList/indexNuv");
    wait(0.3);
    EXPECT_TRUE(shows("ic_only_me_selected.png"));

    // A save that succeeds without a message of its own is told as nothing, never as a network fault.
    server.reply(UPDATE, ok());
    tap("完成");
    EXPECT_TRUE(isClosed());
    EXPECT_THAT(toasts(), ElementsAre("保存失败", "网络异常", "已保存"));
}

TEST_F(VisibilityPicker, TheStartingChoiceAndTheTapsDecideWhatIsAnnounced) {
    struct Case {
        Map reply;
        Map input;
        std::vector<std::string> taps;
        std::string announced;
    };
    const Map chosenSchool{{"canComplete", 1}, {"choose", 1}};
    // Input outranks the server's choice: "c,,a" replaces b, drops the empty piece and comes out
    // in list order as "a,c". The school beats "only me" if canComplete is set; the {} passed as
    // school is an empty map, not the default argument, so that case stays "me". A friend tapped
    // while the school or everybody is chosen starts a new selection, as abc with a tap on b
    // leaves b alone, and a second tap on the school clears it.
    const std::vector<Case> cases{
        {choices(), {}, {}, "none"},
        {choices("b"), {}, {}, "b"},
        {choices("b"), {{"selectIds", "c,,a"}}, {}, "a,c"},
        {choices(), {{"selectIds", "a,b,c"}}, {}, "all a,b,c"},
        {choices("a", {}, 1), {{"isSelectSchool", "1"}}, {}, "me"},
        {choices("a", {{"canComplete", 1}}, 1), {{"isSelectSchool", "1"}}, {}, "school"},
        {choices("abc", chosenSchool), {}, {}, "school"},
        {choices("", chosenSchool), {}, {"c", "a"}, "a,c"},
        {choices("abc"), {}, {"b"}, "b"},
        {choices("a"), {}, {"仅自己", "全部朋友"}, "all a,b,c"},
        {choices("a"), {}, {"公开可见", "公开可见"}, "none"},
    };
    for (const auto& [reply, input, taps, announced] : cases) {
        openPicker(reply, input);
        for (const std::string& name : taps) {
            tap(name);
        }
        EXPECT_EQ(complete(), announced) << reply << input;
    }
    // None of the inputs names a feed, and completing then only announces the choice without
    // saving it.
    EXPECT_EQ(server.count(UPDATE), 0);
}

TEST_F(VisibilityPicker, EachHintShowsOnceAndOnlyWhereThereIsASchool) {
    openPicker(choices("", {}));
    tap("全部朋友");
    EXPECT_THAT(toasts(), IsEmpty());
    for (int visit = 1; visit <= 2; ++visit) {
        openPicker(choices());
        tap("公开可见");
        tap("全部朋友");
    }
    EXPECT_THAT(toasts(), ElementsAre("选择该项才会被“同学”看到", "不会被“同学”看到"));
}

TEST_F(VisibilityPicker, ASchoolThatCannotBeChosenLeadsOnUntilItCan) {
    openPicker(choices("", {{"schoolGoto", SCHOOL_ROUTE}, {"toast", "先填学校"}}));
    tap("公开可见");
    EXPECT_THAT(opened("SchoolSearch"), SizeIs(1));
    back();

    // The update message makes the page load the list again and try the school once more after a
    // delay, hence the wait. With no schoolGoto in the new reply, the toast is shown instead of a
    // page.
    server.reply(LIST, choices("", {{"toast", "学校审核中"}}));
    post("SCHOOL_UPDATE_COMPLETE");
    wait(1);
    EXPECT_THAT(toasts(), ElementsAre("学校审核中"));
    EXPECT_EQ(complete(), "none");

    server.reply(LIST, choices());
    post("SCHOOL_UPDATE_COMPLETE");
    EXPECT_EQ(complete(), "school");
}

TEST_F(VisibilityPicker, TheDelayedSchoolCheckOpensNothingOnceClosed) {
    openPicker(choices("", {{"choose", 1}, {"schoolGoto", SCHOOL_ROUTE}}));
    post("SCHOOL_UPDATE_COMPLETE");
    back();
    // Two seconds outlast the delay, which a wait of one second covers in the test above.
    wait(2);
    EXPECT_THAT(opened("SchoolSearch"), IsEmpty());
}

TEST_F(VisibilityPicker, WithNobodyToChooseItOffersToInvite) {
    for (const Map& reply : {ok(), refusal(1, "出错了")}) {
        startOn(Platform::Android);
        openPicker(reply, {{"feedId", "f1"}});
        // The list now has friends, but the page is expected to keep its offer to invite.
        server.reply(LIST, choices());
        post("SCHOOL_UPDATE_COMPLETE");
        tap("去邀请");
        EXPECT_THAT(opened("InviteAlertViewController"), ElementsAre(Map{{"logSource", "feed_can_seen"}}));
        EXPECT_THAT(tracked("specify_finish_clk"), IsEmpty());
    }
}

}  // namespace
}  // namespace kovira
