// The calls of the personal center and of the schools pages.

#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* UPDATE_PROFILE = "/ext/kovira/user/updateV2";

/// A switch has no text: it stands at the right end of its row.
void flip(Story& story, std::string_view title) {
    story.tapAt({346, story.boxOf(title).bottom()});
}

void openSearch(Story& story) {
    story.open("FillSchoolAlert/indexNuv");
    story.tap("填写");
    story.tap("请输入关键词搜索你的学校");
}

void chooseSchool(Story& story) {
    openSearch(story);
    story.type("云溪");
    story.tap("云溪实验中学");
}

void saveSchool(Story& story) {
    story.tap("保存");
    story.tap("确认");
}

void tapSave(Story& story) {
    story.tap("保存");
}

INSTANTIATE_TEST_SUITE_P(Personal, NoAnswer,
                         testing::Values(Call{.name = "SettingGroups",
                                              .path = "/ext2/kovira/user/setting/list",
                                              .steps = opening("PersonalCenter/generalSettingsIndexNuv")},
                                         Call{.name = "SettingSwitch",
                                              .path = "/ext2/kovira/user/setting/update",
                                              .steps = tapping("PersonalCenter/generalSettingsIndexNuv", {"隐私设置"}),
                                              .act = [](Story& story) { flip(story, "隐藏我的学校"); },
                                              .again = [](Story& story) { flip(story, "隐藏我的学校"); }},
                                         Call{.name = "Nickname",
                                              .path = UPDATE_PROFILE,
                                              .steps =
                                                  [](Story& story) {
                                                      story.open("PersonalCenter/changeusernameIndexNuv");
                                                      story.type("小满");
                                                  },
                                              .act = tapSave,
                                              .again = tapSave},
                                         Call{.name = "Remark",
                                              .path = "/ext/kovira/relation/setRemark",
                                              .steps =
                                                  [](Story& story) {
                                                      story.open("PersonalCenter/changeusernameIndexNuv",
                                                                 {.urlParams = {{"showType", "ChangeNoteName"},
                                                                                {"remoteId", "u2"},
                                                                                {"remark", "同桌"}}});
                                                      story.type("小满");
                                                  },
                                              .act = tapSave,
                                              .platform = Platform::Android,
                                              .again = tapSave}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(
    Schools, NoAnswer,
    testing::Values(
        Call{.name = "Search",
             .path = "/ext2/kovira/school/search",
             .steps =
                 [](Story& story) {
                     openSearch(story);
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
             .again = tapSave},
        Call{.name = "SaveSchool",
             .path = UPDATE_PROFILE,
             .steps = chooseSchool,
             .act = saveSchool,
             .again = saveSchool},
        Call{.name = "SaveSchoolOnAndroid",
             .path = UPDATE_PROFILE,
             .steps = chooseSchool,
             .act = saveSchool,
             .platform = Platform::Android,
             .again = saveSchool},
        Call{.name = "Schoolmates", .path = "/ext/kovira/user/schoolmates", .steps = opening("Schoolmate/indexNuv")},
        Call{.name = "SaveSchoolmates",
             .path = "/ext/kovira/user/updateFriendSchool",
             .steps =
                 [](Story& story) {
                     story.open("schoolmerge/schoolmateIndexNuv");
                     story.wait(0.2);
                     story.tap("苏念");
                 },
             .act = tappingOn("完成"),
             .again = tappingOn("完成")},
        Call{.name = "AwardShown", .path = "/ext/kovira/home/popShow", .steps = opening("SchoolAward/indexNuv")},
        Call{.name = "FriendSlotPromptShown",
             .path = "/ext/kovira/home/popShow",
             .steps = opening("schoolfriendadd/indexNuv")}),
    nameOf);

}  // namespace
}  // namespace kovira
