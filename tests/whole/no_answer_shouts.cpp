// The shout and room pages' calls.

#include "whole/no_answer.h"

namespace kovira {
namespace {

constexpr const char* SHOUTS = "/ext2/kovira/feed/audioLists";
constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* AUTO_LISTEN = "/ext2/kovira/user/setting/update";
constexpr const char* MEMBERS = "/ext2/kovira/group/memberList";

void scrollToTheTop(Story& story) {
    story.scroll(-5000);
}

void scrollDownAndUp(Story& story) {
    story.scroll(500);
    story.scroll(-5000);
}

/// A long press on the person, then the choice that makes them a manager.
void makeManager(Story& story) {
    story.hold("许星河");
    story.tap("设为管理员");
}

void leave(Story& story) {
    story.tap("离开聊天室");
    story.tap("确定");
}

void nameRoom(Story& story) {
    story.open("creategroup/indexNuv");
    story.tap("0/15");
    story.type("夜聊");
    story.tap("提交");
}

INSTANTIATE_TEST_SUITE_P(
    Shouts, NoAnswer,
    testing::Values(Call{.name = "History", .path = SHOUTS, .steps = opening("speak/historyIndexNuv")},
                    Call{.name = "OlderShouts",
                         .path = SHOUTS,
                         .steps = opening("speak/historyIndexNuv"),
                         .act = scrollToTheTop,
                         .again = scrollDownAndUp},
                    Call{.name = "OlderShoutsAndroid",
                         .path = SHOUTS,
                         .steps = opening("speak/historyIndexNuv"),
                         .act = scrollToTheTop,
                         .platform = Platform::Android,
                         .again = scrollDownAndUp},
                    Call{.name = "Recall",
                         .path = "/ext2/kovira/feed/audioRecall",
                         .steps = tapping("speak/deleteIndexNuv", {"撤回"}),
                         .again = tappingOn("撤回")},
                    Call{.name = "GuideShown", .path = POP_SHOW, .steps = opening("ShoutGuide/indexNuv")},
                    Call{.name = "GuideSwitchesOn",
                         .path = AUTO_LISTEN,
                         .steps = tapping("ShoutGuide/indexNuv", {"去试试"}),
                         .again = tappingOn("去试试")},
                    Call{.name = "PromptSwitchesOn",
                         .path = AUTO_LISTEN,
                         .steps = tapping("ShoutSetting/indexNuv", {"开启"}),
                         .platform = Platform::Android,
                         .again = tappingOn("开启")}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(
    Groups, NoAnswer,
    testing::Values(Call{.name = "Members", .path = MEMBERS, .steps = opening("GroupManager/memberIndexNuv")},
                    Call{.name = "MoreMembers",
                         .path = MEMBERS,
                         .steps = opening("GroupManager/memberIndexNuv"),
                         .act = [](Story& story) { story.scroll(2000); },
                         .again =
                             [](Story& story) {
                                 story.scroll(-2000);
                                 story.scroll(2000);
                             }},
                    Call{.name = "SetManager",
                         .path = "/ext2/kovira/group/setAdmin",
                         .steps = opening("GroupManager/memberIndexNuv"),
                         .act = makeManager,
                         .again = makeManager},
                    Call{.name = "NotifyMode",
                         .path = "/ext2/kovira/group/updateGroupMemberSetting",
                         .steps = tapping("GroupManager/notifyIndexNuv", {"与我有关"}),
                         .again = tappingOn("与我有关")},
                    Call{.name = "Leave",
                         .path = "/ext2/kovira/group/quit",
                         .steps = opening("GroupManager/settingIndexNuv"),
                         .act = leave,
                         .platform = Platform::Android,
                         .again = leave},
                    Call{.name = "JoinPageShown", .path = POP_SHOW, .steps = opening("addgroup/indexNuv")},
                    Call{.name = "SaveSchool",
                         .path = "/ext/kovira/user/updateV2",
                         .steps = tapping("addgroup/indexNuv", {"加入聊天室"}),
                         .again = tappingOn("加入聊天室")},
                    Call{.name = "Join",
                         .path = "/ext2/kovira/group/join",
                         .steps = tapping("addgroup/indexNuv", {"加入聊天室"}),
                         .again = tappingOn("加入聊天室")},
                    Call{.name = "CreateRoom",
                         .path = "/ext2/kovira/group/createImgroup",
                         .steps = nameRoom,
                         .again = tappingOn("提交")},
                    Call{.name = "InviteJoin",
                         .path = "/ext2/kovira/group/add",
                         .steps = tapping("groupinvitedialog/indexNuv", {"一键添加群友"}),
                         .platform = Platform::Android,
                         .again = tappingOn("一键添加群友")},
                    Call{.name = "InviteFriends",
                         .path = "/ext/kovira/relation/acceptRecommend",
                         .steps = tapping("groupinvitedialog/indexNuv", {"一键添加群友"}),
                         .again = tappingOn("一键添加群友")}),
    nameOf);

}  // namespace
}  // namespace kovira
