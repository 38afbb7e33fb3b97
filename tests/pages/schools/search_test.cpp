/*
 * Follows the school search page from opening to saving: it checks with the server whether a save
 * is allowed, searches while the user types, takes a whole record as the choice, asks for
 * confirmation, saves, and leads on to wherever the reply says. The fixture wraps these steps, and
 * the tests vary the answers to the check, the search and the update, or hold them to bring them
 * in late. One rule runs through the tests: text in the field is not a choice, so a save needs a
 * tapped or offered school, or an empty field where removal is allowed.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* SEARCH = "/ext2/kovira/school/search";
constexpr const char* CHECK = "/ext/kovira/user/updateCheck";
constexpr const char* UPDATE = "/ext/kovira/user/updateV2";
constexpr const char* COMPLETE = "SCHOOL_UPDATE_COMPLETE";

constexpr const char* FIELD = "请输入关键词搜索你的学校";
constexpr const char* CLEAR_ICON = "edit_search_clear.png";

class SchoolSearch : public PageTest {
protected:
    /// The check allows a save, and no removal, unless the test has said otherwise by `check`.
    void openSearch(const Map& param = {}, const Map& check = ok(Map{{"next", 1}})) {
        // Set before the page opens, because the page sends its first check on opening. It
        // replaces an earlier reply but does not lift a hold.
        server.reply(CHECK, check);
        openRoute({"KVSchoolSearchPage", param});
    }

    void search(std::string_view keyword) {
        // The field is found by its placeholder, so this works while it is empty. Later changes go
        // through type alone, which replaces the whole text.
        tap(FIELD);
        type(keyword);
    }

    void chooseSchool() {
        search("云溪");
        tap("云溪实验中学");
    }

    void save() {
        tap("保存");
        tap("确认");
    }

    /// Whether the button reacts. It leaves the confirmation unanswered.
    bool canSave() { return tryTap("保存") && shows("提示"); }

    // Route parameters that propose a school. The page takes it as the choice once a check has
    // succeeded, and needs both keys for that.
    static Map offer() { return {{"_schoolName", "青禾中学"}, {"_schoolId", "s1"}}; }
};

TEST_F(SchoolSearch, LeadsFromThePromptThroughThePickerToThePublicPrompt) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        // Lies beneath the whole chain, so that the last check can show that the prompt, the
        // search and the picker have all left the stack.
        open("SchoolAward/indexNuv");
        // The ampersand would split a query string if it were not escaped; the source must reach
        // the request, the report and the event unchanged.
        open("FillSchoolAlert/indexNuv", {.urlParams = {{"source", "a&b"}}});
        tap("填写");
        chooseSchool();
        EXPECT_FALSE(isKeyboardUp());
        save();

        EXPECT_EQ(server.last(UPDATE), (Map{{"pageSource", "a&b"}, {"school", "s2"}}));
        EXPECT_THAT(tracked("school_base_pageshow"), ElementsAre(Map{{"source", "a&b"}}));
        EXPECT_THAT(toasts(), ElementsAre("学校已保存"));
        EXPECT_THAT(
            posted(COMPLETE),
            ElementsAre(envelope(13, Map{{"schoolName", "云溪实验中学"}, {"schoolId", "s2"}, {"source", "a&b"}})));
        EXPECT_FALSE(native().preferences().get("showSchoolTop").asText());

        wait(0.2);
        tap("苏念");
        tap("完成");
        EXPECT_THAT(opened("FeedPublicPage"),
                    ElementsAre(Map{{"extraInitMap", Map{{"title", "公开Kovira，让云溪实验中学的同学看到你"}}},
                                    {"showImmediately", "1"}}));
        back();
        EXPECT_EQ(topWindow(), "SchoolAward/indexNuv");
    }
}

TEST_F(SchoolSearch, ListsSchoolsAboveTheNoticeOrTheNoticeAlone) {
    openSearch({{"toast", "请先填写学校"}});
    EXPECT_FALSE(shows(CLEAR_ICON));
    EXPECT_FALSE(shows("告诉我们"));
    search("实验");
    EXPECT_THAT(texts(), ElementsAre("填写学校", "保存", "实验", "云溪实验中学", "没找到你的学校？ ", "告诉我们"));

    // A search without an answer keeps the previous rows and shows no toast; the toast expected at
    // the end is the one passed in on opening.
    server.drop(SEARCH);
    type("实验中");
    EXPECT_TRUE(shows("云溪实验中学"));
    server.restore(SEARCH);
    // The trailing space is sent as typed. Nothing matches it, so the rows go while the notice
    // stays and can still be tapped.
    type("实验中 ");
    EXPECT_EQ(server.last(SEARCH), (Map{{"keyword", "实验中 "}}));
    EXPECT_FALSE(shows("云溪实验中学"));

    tap("告诉我们");
    EXPECT_THAT(opened("ProductRecommendationsPage"), ElementsAre(Map()));
    back();
    EXPECT_THAT(toasts(), ElementsAre("请先填写学校"));
}

TEST_F(SchoolSearch, ScrollingUncoversTheRowsBehindTheKeyboard) {
    openSearch();
    search("中学");
    EXPECT_TRUE(isKeyboardUp());
    scroll(2000);
    EXPECT_FALSE(isKeyboardUp());
    tap("告诉我们");
}

TEST_F(SchoolSearch, IgnoresRepliesThatComeTooLate) {
    openSearch();
    server.hold(SEARCH);
    search("云");
    type("云溪实");
    // Answers the newest of the two waiting searches first. The older one, for "云", then arrives
    // late and must not replace the rows with its wider result.
    release(SEARCH, server.count(SEARCH));
    release(SEARCH);
    EXPECT_TRUE(shows("云溪实验中学"));
    EXPECT_FALSE(shows("云溪高级中学"));

    // The keyword of the last search is the very name that is then chosen.
    type("云溪实验中学");
    // The field now holds the same text as the row, so the tap is aimed at the second match.
    tap("云溪实验中学", 2);
    release(SEARCH);
    EXPECT_FALSE(shows("告诉我们"));

    tap(CLEAR_ICON);
    EXPECT_FALSE(canSave());
    search("青");
    tap(CLEAR_ICON);
    // The answer comes after the field was cleared and must not bring rows back beneath an empty
    // field.
    release(SEARCH);
    EXPECT_THAT(texts(), ElementsAre("填写学校", "保存", FIELD));
}

TEST_F(SchoolSearch, ChoosesOnlyWholeRecordsAndSavesTheIdAsText) {
    // The first record has no id, so tapping it gives a message and no choice. The second has the
    // number 7, which is sent as the text "7" but posted to the app as a number.
    server.reply(SEARCH, ok(Array{Map{{"schoolName", "无号中学"}}, Map{{"schoolName", "七中"}, {"schoolId", 7}}}));
    openSearch();
    search("中");
    tap("无号中学");
    EXPECT_THAT(toasts(), ElementsAre("发生错误，请重新搜索"));
    EXPECT_FALSE(canSave());
    tap("七中");
    save();
    EXPECT_EQ(server.last(UPDATE).get("school"), "7");
    EXPECT_THAT(posted(COMPLETE),
                ElementsAre(envelope(13, Map{{"schoolName", "七中"}, {"schoolId", 7}, {"source", ""}})));
}

TEST_F(SchoolSearch, TheCheckChoosesTheOfferedSchoolUnlessTheUserHasTyped) {
    openSearch(offer());
    EXPECT_TRUE(shows(CLEAR_ICON));
    save();
    EXPECT_EQ(server.last(UPDATE).text("school"), "s1");
    EXPECT_EQ(server.count(SEARCH), 0);

    // Neither half an offer with a good check nor a whole offer with a refused check counts as a
    // choice.
    openSearch(offer().remove("_schoolId"));
    EXPECT_FALSE(canSave());
    openSearch(offer(), refusal(1, "繁忙"));
    EXPECT_FALSE(canSave());

    server.hold(CHECK);
    openSearch(offer());
    tap(CLEAR_ICON);
    // The user types the very name on offer while the check is out. Typing withdraws the offer,
    // and a matching text alone cannot be saved.
    search("青禾中学");
    release(CHECK);
    EXPECT_FALSE(canSave());
}

TEST_F(SchoolSearch, RepeatsTheCheckUntilOneSucceeds) {
    openSearch({}, refusal(1, "繁忙"));
    chooseSchool();
    // The failed check on opening stays silent. The same failure is reported once the user has
    // asked to save.
    EXPECT_THAT(toasts(), IsEmpty());
    tap("保存");
    server.drop(CHECK);
    tap("保存");
    EXPECT_THAT(toasts(), ElementsAre("繁忙", "网络错误"));
    EXPECT_FALSE(isLoading());

    server.reply(CHECK, ok(Map{{"next", 1}}));
    server.hold(CHECK);
    tap("保存");
    EXPECT_TRUE(isLoading());
    release(CHECK);
    tap("取消");
    EXPECT_TRUE(canSave());
    // One check on opening and one for each of the three taps that found none successful yet. The
    // final canSave reuses the success and adds no fifth.
    EXPECT_EQ(server.count(CHECK), 4);
    EXPECT_EQ(server.count(UPDATE), 0);
}

TEST_F(SchoolSearch, TheCheckWarnsOrRefusesInItsOwnWordsOrThePages) {
    const std::string refused = "学校信息仅能填写一次，如需修改请等待后续功能更新";
    const struct {
        Map check;
        bool isAllowed;
        std::string message;
    } cases[] = {
        {{{"next", 1}}, true, "学校信息仅能填写一次，保存后将不能修改，请慎重保存"},
        {{{"next", 1}, {"msg", "还能改一次"}}, true, "还能改一次"},
        {{{"next", "1"}}, false, refused},
        {{{"next", 0}, {"msg", "不能再改了"}}, false, "不能再改了"},
    };
    for (const auto& [check, isAllowed, message] : cases) {
        startOn(Platform::IOS);
        openSearch(offer(), ok(check));
        EXPECT_EQ(canSave(), isAllowed) << check;
        // A warning appears inside the confirmation, a refusal as a toast. Each falls back to the
        // page's own wording when the reply has no msg.
        EXPECT_THAT(isAllowed ? texts() : toasts(), Contains(message));
    }
}

TEST_F(SchoolSearch, AnEmptyFieldRemovesTheSchoolWhereThatIsAllowed) {
    openSearch({{"source", "my_profile"}}, ok(Map{{"next", 1}, {"canEmpty", 1}}));
    EXPECT_TRUE(canSave());
    tap("取消");
    search("云");
    // Permission to remove covers an empty field, not unfinished text.
    EXPECT_FALSE(canSave());
    tap(CLEAR_ICON);
    save();

    EXPECT_TRUE(isClosed());
    // Removal is sent as the word "empty", and the event names no school.
    EXPECT_EQ(server.last(UPDATE).text("school"), "empty");
    EXPECT_EQ(native().preferences().get("showSchoolTop"), "0");
    EXPECT_THAT(posted(COMPLETE), ElementsAre(envelope(13, Map{{"source", "my_profile"}})));
}

TEST_F(SchoolSearch, AChoiceDroppedDuringTheCheckIsNoRemoval) {
    openSearch({}, refusal(1, "繁忙"));
    chooseSchool();
    tap("云溪实验中学");  // The field, which takes the focus again.
    // The removal this reply allows is the trap: the choice is dropped while the check is out, and
    // a missing choice must not be mistaken for a wish to remove the school.
    server.reply(CHECK, ok(Map{{"next", 1}, {"canEmpty", 1}}));
    server.hold(CHECK);
    tap("保存");
    type("云溪");
    release(CHECK);
    tap("确认");
    EXPECT_EQ(server.count(UPDATE), 0);
    EXPECT_THAT(toasts(), ElementsAre("发生错误，请重新搜索"));
}

TEST_F(SchoolSearch, AFailedSaveSaysWhyAndLeadsNowhere) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        server.reply(UPDATE, refusal(1, "学校不存在", Map{{"publicGuidePop", Map{{"title", "公开"}}}}));
        openSearch(offer());
        save();
        // On iOS the message follows with a delay, on Android it is there at once, hence the wait
        // before its text is compared.
        EXPECT_EQ(toasts().empty(), platform == Platform::IOS);
        wait(1);
        EXPECT_THAT(toasts(), ElementsAre("学校不存在"));
        EXPECT_TRUE(canSave());
        tap("取消");
        back();
        EXPECT_THAT(posted(COMPLETE), IsEmpty());
        // The refusal carries a public prompt. The last route is still the search page, so the
        // prompt was not opened.
        EXPECT_EQ(journal.routes.back().pageName, "KVSchoolSearchPage");
    }
}

TEST_F(SchoolSearch, ASaveLeadsWhereItsReplySays) {
    const Map prompt{{"title", "公开"}};
    const Route publicPrompt{"FeedPublicPage", {{"extraInitMap", prompt}, {"showImmediately", "1"}}};
    const char* next = R"({"pageName":"Next","param":{"a":1}})";
    // The prompt joins the next page's parameters where those are a JSON object. Parameters given
    // as text are parsed but get no prompt, and a route without parameters gets none either. "[]"
    // is no route, so the prompt opens by itself. Further keys such as "from" are kept in rest.
    const std::pair<Map, Route> cases[] = {
        {{{"showFriendUpdate", next}, {"publicGuidePop", prompt}}, {"Next", {{"a", 1}, {"extraInitMap", prompt}}}},
        {{{"showFriendUpdate", next}}, {"Next", {{"a", 1}}}},
        {{{"showFriendUpdate", R"({"pageName":"Next","param":"{\"a\":1}","from":"server"})"},
          {"publicGuidePop", prompt}},
         {"Next", {{"a", 1}}, {{"from", "server"}}}},
        {{{"showFriendUpdate", R"({"pageName":"Next"})"}, {"publicGuidePop", prompt}}, {"Next"}},
        {{{"showFriendUpdate", "[]"}, {"publicGuidePop", prompt}}, publicPrompt},
        {{{"publicGuidePop", prompt}}, publicPrompt},
        {{}, {}},
    };
    for (const Platform platform : PLATFORMS) {
        for (const auto& [data, route] : cases) {
            startOn(platform);
            server.reply(UPDATE, ok(data));
            openSearch(offer());
            // Removes the opening of the search page itself, so that the count below covers what
            // the save opened.
            journal.routes.clear();
            save();
            EXPECT_TRUE(isClosed());
            // Stops the test on a wrong count, because the last route is read below and an empty
            // list has none.
            ASSERT_THAT(journal.routes, SizeIs(route.empty() ? 0 : 1)) << data;
            if (route.empty()) continue;
            EXPECT_THAT(opened(route.pageName), ElementsAre(route.param));
            EXPECT_EQ(journal.routes.back().rest, route.rest);
        }
    }
}

TEST_F(SchoolSearch, ItsFoldersOwnEntryIsUnderMaintenance) {
    open("PersonalCenter/schoolSearchIndexNuv");
    EXPECT_THAT(texts(), ElementsAre("维护中", "君问归期未有期"));
    EXPECT_THAT(server.requests(), IsEmpty());
}

}  // namespace
}  // namespace kovira
