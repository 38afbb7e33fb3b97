// The calls of the personal center and of the schools pages. Each of these pages posts through a host HTTP client of
// its own, which hands a call without an answer to the page's failure path; the two pop-up reports ask for no answer.

#include "whole/no_answer.h"

namespace kovira {
namespace {

// Checks what the personal center and the school pages show when a request gets no answer: a
// toast, the page still on top and no success event. The helpers build on each other: chooseSchool
// starts with openSearch, and failedSave finishes with failingWith. They serve as steps, act,
// again or failure of the rows in the two tables below. Rows without a failure check leave it to
// the shared test.
constexpr const char* UPDATE_PROFILE = "/ext/kovira/user/updateV2";

// The page names serve twice: as the entry a story opens and as the window name that failingWith
// compares with the top window.
constexpr const char* GROUPS = "PersonalCenter/generalSettingsIndexNuv";
// No row opens this page directly; it is reached from the groups page by tapping "隐私设置".
constexpr const char* SWITCHES = "PersonalCenter/secondaryGeneralSettingsIndexNuv";
// One page edits both the nickname and a friend's remark; its URL parameters decide which.
constexpr const char* NAME_EDITOR = "PersonalCenter/changeusernameIndexNuv";
constexpr const char* SEARCH_PAGE = "PersonalCenter/SearchSchoolPage";
constexpr const char* SCHOOLMATES = "schoolmerge/schoolmateIndexNuv";

/// A switch has no text: it stands at the right end of its row.
void flip(Story& story, std::string_view title) {
    // Only the height follows the row: a title whose box ends at 200 gives a tap at (346, 200).
    // The x is fixed, so it has to change if the switches move sideways.
    story.tapAt({346, story.boxOf(title).bottom()});
}

// Ends with the search field ready, so callers can type straight away. The silent updateCheck goes
// out during these steps, which is why SilentCheck needs no act.
void openSearch(Story& story) {
    story.open("FillSchoolAlert/indexNuv");
    story.tap("填写");
    story.tap("请输入关键词搜索你的学校");
}

// Needs an answered search, as the school is picked from its results. The Search row therefore
// stops at openSearch and types for itself.
void chooseSchool(Story& story) {
    openSearch(story);
    story.type("云溪");
    story.tap("云溪实验中学");
}

// The second tap needs the confirmation that follows an answered updateCheck. CheckOnSave leaves
// that call unanswered and so taps "保存" alone.
void saveSchool(Story& story) {
    story.tap("保存");
    story.tap("确认");
}

void tapSave(Story& story) {
    story.tap("保存");
}

/// The page's own failure text and nothing else: the page stays on top, and none of these events is posted.
Story::Steps failingWith(std::string page, std::string toast, std::vector<std::string> unposted = {}) {
    // The returned check outlives this call, so it owns its strings instead of referring to the
    // parameters.
    return [page = std::move(page), toast = std::move(toast), unposted = std::move(unposted)](Story& story) {
        // Matches exactly one toast: the same message shown twice fails too.
        EXPECT_THAT(story.toasts(), ElementsAre(toast));
        EXPECT_EQ(story.topWindow(), page);
        for (const std::string& event : unposted) {
            EXPECT_THAT(story.posted(event), IsEmpty()) << event;
        }
    };
}

/// A failed save says so in the page's words, on iOS a second later, and leads nowhere.
void failedSave(Story& story) {
    // Waits only if no toast is there yet, so one check serves both platforms.
    if (story.toasts().empty()) story.wait(1);
    failingWith(SEARCH_PAGE, "网络错误", {"SCHOOL_UPDATE_COMPLETE"})(story);
}

INSTANTIATE_TEST_SUITE_P(
    Personal, NoAnswer,
    testing::Values(Call{.name = "SettingGroups",
                         .path = "/ext2/kovira/user/setting/list",
                         .steps = opening(GROUPS),
                         .failure =
                             [](Story& story) {
                                 failingWith(GROUPS, "网络错误")(story);
                                 // The title is the only text left, so no setting group was drawn.
                                 EXPECT_THAT(story.texts(), ElementsAre("通用设置"));
                             }},
                    Call{.name = "SettingSwitch",
                         .path = "/ext2/kovira/user/setting/update",
                         .steps = tapping(GROUPS, {"隐私设置"}),
                         .act = [](Story& story) { flip(story, "隐藏我的学校"); },
                         .again = [](Story& story) { flip(story, "隐藏我的学校"); },
                         .failure = failingWith(SWITCHES, "网络异常",
                                                {"UpdateSwitchStateAction", "GeneralSettingsSwitchStateAction"})},
                    Call{.name = "Nickname",
                         .path = UPDATE_PROFILE,
                         .steps =
                             [](Story& story) {
                                 story.open(NAME_EDITOR);
                                 // Typed in the steps and not in the act, so the repeat saves the
                                 // same text without typing it again.
                                 story.type("小满");
                             },
                         .act = tapSave,
                         .again = tapSave,
                         .failure = failingWith(NAME_EDITOR, "网络错误", {"USER_INFORMATION_UPDATE_COMPLETE"})},
                    Call{.name = "Remark",
                         .path = "/ext/kovira/relation/setRemark",
                         .steps =
                             [](Story& story) {
                                 // With showType set to ChangeNoteName, saving goes to setRemark
                                 // for friend u2 instead of updateV2, and the event that must not
                                 // be posted changes with it.
                                 story.open(NAME_EDITOR, {.urlParams = {{"showType", "ChangeNoteName"},
                                                                        {"remoteId", "u2"},
                                                                        {"remark", "同桌"}}});
                                 story.type("小满");
                             },
                         .act = tapSave,
                         .platform = Platform::Android,
                         .again = tapSave,
                         .failure = failingWith(NAME_EDITOR, "网络错误", {"USER_INFORMATION_UPDATE_REMARK"})}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Schools, NoAnswer,
    testing::Values(
        // A failed search and a failed silent check change nothing: the page looks as if the answer were still on its
        // way.
        Call{.name = "Search",
             .path = "/ext2/kovira/school/search",
             .steps =
                 [](Story& story) {
                     openSearch(story);
                     // The word is typed in two parts, "云" here and "溪" as the act, so the field
                     // changes again after the first search.
                     story.type("云");
                 },
             .act = [](Story& story) { story.type("溪"); }},
        Call{.name = "SilentCheck", .path = "/ext/kovira/user/updateCheck", .steps = openSearch},
        // The silent check goes unanswered too, or the button would not ask again.
        Call{.name = "CheckOnSave",
             .path = "/ext/kovira/user/updateCheck",
             .steps =
                 [](Story& story) {
                     chooseSchool(story);
                     story.tap("保存");
                 },
             .again = tapSave,
             .failure =
                 [](Story& story) {
                     failingWith(SEARCH_PAGE, "网络错误")(story);
                     // An unanswered check must not lead on to the confirmation.
                     EXPECT_FALSE(story.shows("提示"));
                 }},
        Call{.name = "SaveSchool",
             .path = UPDATE_PROFILE,
             .steps = chooseSchool,
             .act = saveSchool,
             .again = saveSchool,
             .failure =
                 [](Story& story) {
                     // Has to come before failedSave, which waits a second when it finds no toast.
                     // The Android row uses failedSave alone, since this delay belongs to iOS.
                     EXPECT_THAT(story.toasts(), IsEmpty()) << "within the first second";
                     failedSave(story);
                 }},
        Call{.name = "SaveSchoolOnAndroid",
             .path = UPDATE_PROFILE,
             .steps = chooseSchool,
             .act = saveSchool,
             .platform = Platform::Android,
             .again = saveSchool,
             .failure = failedSave},
        Call{.name = "Schoolmates",
             .path = "/ext/kovira/user/schoolmates",
             .steps = opening("Schoolmate/indexNuv"),
             .failure =
                 [](Story& story) {
                     story.wait(0.2);
                     EXPECT_TRUE(story.shows("谁是你的校友？"));
                     EXPECT_TRUE(story.shows("邀请第一个朋友来Kovira"));
                     // Read before the tap below: showing the empty page reports exactly one
                     // event.
                     EXPECT_THAT(story.tracked("add_school_help_windowshow"), ElementsAre(Map{{"friend_id", ""}}));
                     EXPECT_THAT(story.toasts(), IsEmpty());
                     // The invitation must still work after the failure, and it comes last because
                     // it opens another page.
                     story.tap("去邀请");
                     EXPECT_THAT(story.opened("InviteAlertViewController"),
                                 ElementsAre(Map{{"logSource", "feed_can_seen"}}));
                 }},
        Call{.name = "SaveSchoolmates",
             .path = "/ext/kovira/user/updateFriendSchool",
             .steps =
                 [](Story& story) {
                     story.open(SCHOOLMATES);
                     story.wait(0.2);
                     // The choice has to survive the failed save, as the repeat taps only "完成".
                     story.tap("苏念");
                 },
             .act = tappingOn("完成"),
             .again = tappingOn("完成"),
             .failure =
                 [](Story& story) {
                     failingWith(SCHOOLMATES, "网络异常")(story);
                     // A failed save must not move on to the publishing page.
                     EXPECT_THAT(story.opened("FeedPublicPage"), IsEmpty());
                 }},
        Call{.name = "AwardShown", .path = "/ext/kovira/home/popShow", .steps = opening("SchoolAward/indexNuv")},
        Call{.name = "FriendSlotPromptShown",
             .path = "/ext/kovira/home/popShow",
             .steps = opening("schoolfriendadd/indexNuv")}),
    nameOf);

}  // namespace
}  // namespace kovira
