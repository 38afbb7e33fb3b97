// The shout and room pages' calls.

#include "whole/no_answer.h"

namespace kovira {
namespace {

// The first page of the history and its older pages come from this one path. The rows tell them
// apart by their act: History loses the request sent on opening, while OlderShouts lets the page
// load and loses the one its scroll sends.
constexpr const char* SHOUTS = "/ext2/kovira/feed/audioLists";
constexpr const char* POP_SHOW = "/ext/kovira/home/popShow";
constexpr const char* AUTO_LISTEN = "/ext2/kovira/user/setting/update";
// Used both as the path that gets no answer and to count requests in managerUnchanged.
constexpr const char* MEMBERS = "/ext2/kovira/group/memberList";

void scrollToTheTop(Story& story) {
    // The step is far longer than the way back needs: after scrollDownAndUp's 500 down, 5000 up
    // would pass the start by 4500, so the list ends at its top.
    story.scroll(-5000);
}

void scrollDownAndUp(Story& story) {
    // The list already stands at its top after the first try, and has to leave it before it can
    // reach it anew and ask for older shouts again.
    story.scroll(500);
    story.scroll(-5000);
}

/// A long press on the person, then the choice that makes them a manager.
void makeManager(Story& story) {
    // The hold comes first because it brings up the choice tapped next. As a failed try ends with
    // the choice gone, SetManager uses the whole gesture for its retry too.
    story.hold("许星河");
    story.tap("设为管理员");
}

void leave(Story& story) {
    // The first tap only raises the question, and "确定" sends the request. The Leave rows repeat
    // both.
    story.tap("离开聊天室");
    story.tap("确定");
}

/// The page tells of the failure in these words, and stays.
Story::Steps failingWith(std::vector<std::string> toasts) {
    // The words are moved into the closure, so the check owns them and may be kept in a table or
    // called at once, as the helpers below do with failingWith({...})(story).
    return [toasts = std::move(toasts)](Story& story) {
        // An empty list is a demand too: failingWith({}) passes only if no toast was shown.
        EXPECT_EQ(story.toasts(), toasts);
        EXPECT_FALSE(story.isClosed());
    };
}

/// The switch-on failed: nothing closes and nothing is said but "网络异常", once, and the tap was counted.
void autoListenFailed(Story& story) {
    failingWith({"网络异常"})(story);
    // The tap is counted when it is made and not when the server agrees, so a lost request still
    // leaves one record.
    EXPECT_EQ(story.tracked("audio_guide_click").size(), 1U);
}

/// Nothing announces a change of role, and the list is as it was.
void managerUnchanged(Story& story) {
    failingWith({"网络异常"})(story);
    EXPECT_TRUE(story.posted("RefreshMemberPageData").empty());
    // The one request is the page's own on opening. A second would mean that the list was fetched
    // anew, as if the role had changed.
    EXPECT_EQ(story.server.count(MEMBERS), 1);
    EXPECT_TRUE(story.shows("许星河"));
}

/// The sheet keeps the mark where it was, stores nothing and says nothing of a change.
void modeUnchanged(Story& story) {
    failingWith({"网络异常"})(story);
    // The server took no new mode, so none may be announced.
    EXPECT_TRUE(story.posted("GroupNotifyReceiveMessageStatus").empty());
    EXPECT_TRUE(story.shows("icon_notify_selected@3x.png"));
}

/// The user is still in the room, and told so.
void stillInTheRoom(Story& story) {
    // Leaving has its own words for a failure, where the checks above expect "网络异常".
    failingWith({"退出失败"})(story);
    EXPECT_TRUE(story.posted("GroupNotifyQuitGroupChat").empty());
    EXPECT_TRUE(story.shows("离开聊天室"));
}

/// The first page of people never came: the list stays empty under its bar, and nothing is said.
void noPeople(Story& story) {
    failingWith({})(story);
    // The sample's list holds this person, whom makeManager long-presses, so the absence shows
    // that no page of people was taken.
    EXPECT_FALSE(story.shows("许星河"));
    EXPECT_TRUE(story.shows("更多"));
}

/// A further page never came: the people already listed stay.
void peopleKept(Story& story) {
    failingWith({})(story);
    // The act scrolled 2000 down, so the same way back brings the top of the list, where "设置"
    // stands, into view again.
    story.scroll(-2000);
    EXPECT_TRUE(story.shows("设置"));
}

// This runs as steps, so the request lost is the one "提交" sends. The field is found by its
// counter, which reads "0/15" only while it is empty, so it must be tapped before the name is
// typed.
void nameRoom(Story& story) {
    story.open("creategroup/indexNuv");
    story.tap("0/15");
    story.type("夜聊");
    story.tap("提交");
}

// A row that names no platform runs as iOS, so OlderShouts and OlderShoutsAndroid check the same
// scroll on both.
INSTANTIATE_TEST_SUITE_P(
    Shouts, NoAnswer,
    testing::Values(
        Call{.name = "History", .path = SHOUTS, .steps = opening("speak/historyIndexNuv"), .toasts = {NETWORK_ERROR}},
        Call{.name = "OlderShouts",
             .path = SHOUTS,
             .steps = opening("speak/historyIndexNuv"),
             .act = scrollToTheTop,
             .again = scrollDownAndUp,
             .toasts = {NETWORK_ERROR}},
        Call{.name = "OlderShoutsAndroid",
             .path = SHOUTS,
             .steps = opening("speak/historyIndexNuv"),
             .act = scrollToTheTop,
             .platform = Platform::Android,
             .again = scrollDownAndUp,
             .toasts = {NETWORK_ERROR}},
        Call{.name = "Recall",
             .path = "/ext2/kovira/feed/audioRecall",
             .steps = tapping("speak/deleteIndexNuv", {"撤回"}),
             .again = tappingOn("撤回"),
             .toasts = {NETWORK_ERROR}},
        Call{.name = "GuideShown", .path = POP_SHOW, .steps = opening("ShoutGuide/indexNuv")},
        Call{.name = "GuideSwitchesOn",
             .path = AUTO_LISTEN,
             .steps = tapping("ShoutGuide/indexNuv", {"去试试"}),
             .again = tappingOn("去试试"),
             .failure = autoListenFailed},
        Call{.name = "PromptSwitchesOn",
             .path = AUTO_LISTEN,
             .steps = tapping("ShoutSetting/indexNuv", {"开启"}),
             .platform = Platform::Android,
             .again = tappingOn("开启"),
             .failure = autoListenFailed}),
    nameOf);

// One tap can lead to different requests, and the path picks the one to lose: SaveSchool and Join
// both tap "加入聊天室", InviteJoin and InviteFriends both tap "一键添加群友". Where an act is given, the
// steps are answered first and the act's request is the lost one, which is why makeManager finds
// people to long-press.
INSTANTIATE_TEST_SUITE_P(
    Groups, NoAnswer,
    testing::Values(
        Call{.name = "Members", .path = MEMBERS, .steps = opening("GroupManager/memberIndexNuv"), .failure = noPeople},
        Call{.name = "MoreMembers",
             .path = MEMBERS,
             .steps = opening("GroupManager/memberIndexNuv"),
             .act = [](Story& story) { story.scroll(2000); },
             .again =
                 [](Story& story) {
                     // Scrolling down again does nothing at the end of the list, so the retry
                     // first goes back up and then reaches the end anew.
                     story.scroll(-2000);
                     story.scroll(2000);
                 },
             .failure = peopleKept},
        Call{.name = "SetManager",
             .path = "/ext2/kovira/group/setAdmin",
             .steps = opening("GroupManager/memberIndexNuv"),
             .act = makeManager,
             .again = makeManager,
             .failure = managerUnchanged},
        Call{.name = "NotifyMode",
             .path = "/ext2/kovira/group/updateGroupMemberSetting",
             .steps = tapping("GroupManager/notifyIndexNuv", {"与我有关"}),
             .again = tappingOn("与我有关"),
             .failure = modeUnchanged},
        Call{.name = "Leave",
             .path = "/ext2/kovira/group/quit",
             .steps = opening("GroupManager/settingIndexNuv"),
             .act = leave,
             .platform = Platform::Android,
             .again = leave,
             .failure = stillInTheRoom},
        Call{.name = "LeaveOnIOS",
             .path = "/ext2/kovira/group/quit",
             .steps = opening("GroupManager/settingIndexNuv"),
             .act = leave,
             .again = leave,
             .failure = stillInTheRoom},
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
             .again = tappingOn("提交"),
             .failure =
                 [](Story& story) {
                     failingWith({})(story);
                     // The typed name has to survive, because the retry taps only "提交" and would
                     // otherwise send an empty one.
                     EXPECT_TRUE(story.shows("夜聊"));
                 }},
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
