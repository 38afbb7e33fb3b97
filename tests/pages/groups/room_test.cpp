/*
 * Exercises a chat room's member list and the settings and notification sheets opened from its
 * header. Paging tests hold the member requests and answer them one by one, which fixes whether a
 * scroll, a refresh or a reply comes first; the page numbers asked for and the visible rows then
 * show how the list reacted. Other tests post events into the page, as the rest of the app would,
 * or make a role, mode or leave request fail before letting it succeed. The fixture's helpers turn
 * raw requests and screen texts into these short lists.
 */
#include <cmath>

#include "host/native/kv_base_utility.h"
#include "host/shell/context.h"
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* MEMBERS = "/ext2/kovira/group/memberList";
constexpr const char* SET_ADMIN = "/ext2/kovira/group/setAdmin";
constexpr const char* SET_MODE = "/ext2/kovira/group/updateGroupMemberSetting";
constexpr const char* QUIT = "/ext2/kovira/group/quit";
constexpr const char* MODE_EVENT = "GroupNotifyReceiveMessageStatus";
constexpr const char* QUIT_EVENT = "GroupNotifyQuitGroupChat";
constexpr const char* MEMBER_LIST = "GroupManager/memberIndexNuv";

Map person(std::string_view id, std::string_view name) {
    return {{"userId", id}, {"name", name}};
}

// A remain of 0 marks the last page, while 1 in these tests means that more follow, even if the
// list itself is empty. Owners and managers travel in extra, apart from the list.
Map memberPage(const Array& list, int remain, const Map& extra = {}) {
    return ok(Map{{"list", list}, {"remain", remain}, {"extra", extra}});
}

Map modeEvent(std::string_view mode, std::string_view groupId = "g1") {
    return envelope(15, Map{{"notifyType", mode}, {"groupId", groupId}});
}

class Room : public PageTest {
protected:
    /// The names and titles below the title bar and the three buttons.
    std::vector<std::string> rows() {
        std::vector<std::string> all = texts();
        std::erase_if(all, [](const std::string& text) {
            return text == "更多" || text == "设置" || text == "通知" || text == "分享";
        });
        return all;
    }

    // Keeps the order of the requests and their repeats, so a page that was asked for again
    // appears twice.
    std::vector<std::string> pagesAskedFor() const {
        std::vector<std::string> pages;
        for (const Map& request : server.requests(MEMBERS)) {
            pages.push_back(request.text("page"));
        }
        return pages;
    }

    // Needs a held MEMBERS path with a request waiting. The reply is set first because the release
    // hands it out, and an nth of 1 means the oldest request still waiting.
    void answerMembers(const Map& reply, int nth = 1) {
        server.reply(MEMBERS, reply);
        release(MEMBERS, nth);
    }

    bool isTicked(std::string_view choice) {
        return std::abs(boxOf("icon_notify_selected@3x.png").center().y - boxOf(choice).center().y) < 1;
    }
};

// Page 2 gets no answer on the first scroll, and restoring the server does not by itself send it
// again. The next scroll down has to ask for 2 once more before 3; skipping ahead would lose its
// members. The mode event comes from the first page alone, so it is posted once in spite of the
// later pages.
TEST_F(Room, PagesOnAsTheUserScrollsAndAsksAgainForAPageThatFailed) {
    open(MEMBER_LIST);
    EXPECT_THAT(server.requests(MEMBERS), ElementsAre(Map{{"groupId", "g1"}, {"page", "1"}}));

    server.drop(MEMBERS);
    scroll(2000);
    server.restore(MEMBERS);
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2"));
    scroll(-2000);
    scrollTo("乔麦");
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "2", "3"));
    EXPECT_THAT(posted(MODE_EVENT), ElementsAre(modeEvent("all")));

    tap("乔麦");
    EXPECT_THAT(opened("PersonalProfile"), ElementsAre(Map{{"remoteId", "u24"}, {"source", "group_manager"}}));
}

// Pages 3 to 5 bring nobody but still report that more remain, so each has to trigger the next
// request without a scroll. Page 6 reports 0, and the scroll after it must not ask for a seventh.
// With owners but no managers, the plain members follow without a heading of their own.
TEST_F(Room, FillsAShortListThroughEmptyPagesUntilNoneRemain) {
    server.hold(MEMBERS);
    open(MEMBER_LIST);
    answerMembers(memberPage({}, 1, {{"owner", Array{person("u2", "甲"), person("u1", "乙")}}}));
    answerMembers(memberPage({person("", "丙")}, 1));
    EXPECT_THAT(rows(), ElementsAre("房主", "甲", "乙", "丙"));

    for (int page = 3; page <= 5; ++page) {
        answerMembers(memberPage({}, 1));
    }
    answerMembers(memberPage({person("u5", "丁")}, 0));
    scroll(2000);
    EXPECT_THAT(rows(), ElementsAre("房主", "甲", "乙", "丙", "丁"));
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "3", "4", "5", "6"));

    // Only the first of the owners may change roles, and a person without an id has no profile.
    hold("甲");
    tap("丙");
    EXPECT_EQ(topWindow(), MEMBER_LIST);
    EXPECT_FALSE(shows("设为管理员"));
}

TEST_F(Room, OwnersAndManagersAreRowsThatWaitForTheScroll) {
    Array managers;
    for (int n = 1; n <= 12; ++n) {
        managers.add(person("m" + std::to_string(n), "管" + std::to_string(n)));
    }
    server.hold(MEMBERS);
    open(MEMBER_LIST);
    // The owner and twelve managers run past the screen, so page 2 has to wait for the scroll even
    // though the list in the reply is empty.
    answerMembers(memberPage({}, 1, {{"owner", Array{person("u2", "甲")}}, {"manager", managers}}));
    EXPECT_FALSE(shows("管12"));
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1")) << "a first page of an owner and managers is not empty";
    scrollTo("管12");
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2"));
    answerMembers(memberPage({person("u3", "乙")}, 0));

    // A first page with nobody on it is followed at once.
    post("RefreshMemberPageData");
    answerMembers(memberPage({}, 1));
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "1", "2"));
}

// u2 is both a manager and a plain member, and the remark changes just the first of the two rows.
// The empty remark and the empty id are ignored. When the refresh asks for page 1, page 3 is still
// waiting; its late reply must be thrown away, or the old list would leak into the new one. The
// refresh also brings back the server's name for u2.
TEST_F(Room, ARemarkRenamesTheFirstRowUntilARefreshWhichIgnoresOlderReplies) {
    const Map extra{{"manager", Array{person("u2", "甲")}}};
    server.hold(MEMBERS);
    open(MEMBER_LIST);
    answerMembers(memberPage({person("u2", "甲")}, 1, extra));
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", "同桌"}});
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", "u2"}, {"remark", ""}});
    post("USER_INFORMATION_UPDATE_REMARK", {{"remoteId", ""}, {"remark", "无人"}});
    answerMembers(memberPage({person("u3", "乙")}, 1));
    EXPECT_THAT(rows(), ElementsAre("管理员", "同桌", "成员", "甲", "乙"));

    post("RefreshMemberPageData");
    answerMembers(memberPage({person("u4", "迟到")}, 0));
    answerMembers(memberPage({person("u3", "乙")}, 0, {{"manager", Array{person("u2", "甲")}}}));
    EXPECT_THAT(rows(), ElementsAre("管理员", "甲", "成员", "乙"));
    EXPECT_THAT(pagesAskedFor(), ElementsAre("1", "2", "3", "1"));
}

// Type 1 makes the manager and type 2 unmakes him, and his row moves across the 成员 heading each
// time. The refused third call shows the server's words and posts no refresh, so two refresh
// events stand against three toasts.
TEST_F(Room, TheOwnerMakesAndUnmakesAManager) {
    open(MEMBER_LIST);
    hold("林小满");
    EXPECT_FALSE(shows("取消"));

    hold("许星河");
    EXPECT_TRUE(shows("用户：许星河"));
    tap("设为管理员");
    EXPECT_LT(boxOf("许星河").y, boxOf("成员").y);
    hold("许星河");
    tap("取消管理员");
    EXPECT_GT(boxOf("许星河").y, boxOf("成员").y);
    EXPECT_THAT(server.requests(SET_ADMIN), ElementsAre(Map{{"groupId", "g1"}, {"adminId", "u5"}, {"type", "1"}},
                                                        Map{{"groupId", "g1"}, {"adminId", "u5"}, {"type", "2"}}));

    server.reply(SET_ADMIN, refusal(400, "人数已满"));
    hold("许星河");
    tap("设为管理员");
    EXPECT_THAT(toasts(), ElementsAre("操作成功", "操作成功", "人数已满"));
    EXPECT_THAT(posted("RefreshMemberPageData"), ElementsAre(envelope(15, Map()), envelope(15, Map())));
    EXPECT_FALSE(isLoading());
}

TEST_F(Room, ANameKeepsItsPlaceBesideALongRoleTagWhichIsCut) {
    for (const Platform platform : PLATFORMS) {
        for (const Size screen : SCREENS) {
            for (const NameAndTag& pair : namesAndTags()) {
                SCOPED_TRACE(screen.width);
                startOn(platform, screen);
                server.reply(MEMBERS, memberPage({person("u3", pair.name).put("groupRole", pair.tag)}, 0));
                open(MEMBER_LIST);
                expectNameBesideTag(pair);
            }
        }
    }
}

TEST_F(Room, AnOwnerWithoutAnIdIsNotTheUserWithoutOne) {
    // The profile has to be emptied before the list opens. The user and the owner then both have
    // an empty id, and comparing the two without a check for emptiness would give the user the
    // owner's menu.
    openBlankPage().utility().saveUserProfileMap({});
    server.reply(MEMBERS, memberPage({person("u3", "乙")}, 0, {{"owner", Array{person("", "甲")}}}));
    open(MEMBER_LIST);
    hold("乙");
    EXPECT_FALSE(shows("设为管理员"));
}

// The page is opened for the room "asked", but the sheets must carry g1, the id from the server's
// reply.
TEST_F(Room, TheHeaderOpensItsSheetsForTheRoomThatTheServerNamed) {
    const std::string sources = "https://pages.kovira.example/fep/vaku/KoviraZylProject/GroupManager/v-/1.x/sources/";
    open(MEMBER_LIST, {.extraInitMap = {{"groupId", "asked"}}});
    for (const char* button : {"设置", "通知", "分享"}) {
        tap(button);
        back();
    }

    EXPECT_THAT(opened("goto_zyl_page"),
                ElementsAre(Map{{"url", sources + "settingIndexNuv.zyl?_bid=1004189"},
                                {"showType", "present"},
                                {"extraInitMapStr", R"({"groupId":"g1","groupName":"高二三班放学后"})"}},
                            Map{{"url", sources + "notifyIndexNuv.zyl?_bid=1004189"},
                                {"showType", "present"},
                                {"pHeight", "327"},
                                {"extraInitMapStr", R"({"groupId":"g1"})"}}));
    EXPECT_THAT(opened("InviteAlertViewController"),
                ElementsAre(Map{{"title", "邀请朋友来聊天室"},
                                {"desc", "高二三班放学后"},
                                {"logSource", "group_chat"},
                                {"apiParams", Map{{"groupId", "g1"}, {"type", "imGroup"}}},
                                {"logMap", Map{{"groupId", "g1"}}}}));
}

TEST_F(Room, TheNotificationModeChangesOnlyWhenTheServerAgrees) {
    open(MEMBER_LIST);
    tap("通知");
    server.drop(SET_MODE);
    tap("与我有关");
    EXPECT_TRUE(isTicked("全部消息"));

    server.restore(SET_MODE);
    tap("与我有关");
    EXPECT_EQ(server.last(SET_MODE), (Map{{"groupId", "g1"}, {"notifyType", "me"}}));
    // A call without an answer leaves the mode, says so, and lets the user try again.
    EXPECT_THAT(toasts(), ElementsAre("网络异常", "设置完成"));
    EXPECT_EQ(topWindow(), MEMBER_LIST);
    EXPECT_EQ(openBlankPage().utility().getUserString("ReceiveMessageNotifyType-g1", ""), "me");
    // Reading the stored mode put a blank page on top, which has to go before the header can be
    // tapped again.
    back();

    tap("通知");
    EXPECT_TRUE(isTicked("与我有关"));
    tap("取消");
    // The dropped call and the accepted one make two; cancelling sends none.
    EXPECT_EQ(server.count(SET_MODE), 2);

    // A first page that names no mode repeats the stored one.
    server.reply(MEMBERS, memberPage({}, 0, {{"groupId", "g1"}}));
    post("RefreshMemberPageData");
    EXPECT_THAT(posted(MODE_EVENT), ElementsAre(modeEvent("all"), modeEvent("me"), modeEvent("me")));
}

// A quit event for g2 concerns another room and must leave this page open. The cancelled question
// sends no request, and the refusal has an empty message, so the page supplies 退出失败 itself. After
// the accepted leave iOS still has just the two failure toasts, while Android adds a third for the
// success.
TEST_F(Room, LeavingClosesBothPagesAndSaysSoOnlyOnAndroid) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(MEMBER_LIST);
        post(QUIT_EVENT, {{"groupId", "g2"}});
        tap("设置");
        EXPECT_TRUE(shows("高二三班放学后"));
        tap("离开聊天室");
        tap("取消");
        server.drop(QUIT);
        tap("离开聊天室");
        tap("确定");
        EXPECT_THAT(server.requests(QUIT), ElementsAre(Map{{"groupId", "g1"}}));
        EXPECT_FALSE(isClosed());
        EXPECT_FALSE(isLoading());
        server.reply(QUIT, refusal(500, ""));
        tap("离开聊天室");
        tap("确定");
        // A leave that brought no answer failed as much as one that the server refused.
        EXPECT_THAT(toasts(), ElementsAre("退出失败", "退出失败"));
        EXPECT_FALSE(isClosed());

        server.restore(QUIT);
        tap("离开聊天室");
        tap("确定");
        EXPECT_TRUE(isClosed());
        EXPECT_FALSE(shows("离开聊天室"));
        EXPECT_EQ(posted(QUIT_EVENT).back(), envelope(15, Map{{"groupId", "g1"}, {"type", "api"}}));
        EXPECT_EQ(toasts().back(), platform == Platform::IOS ? "退出失败" : "退出成功");
        EXPECT_EQ(toasts().size(), platform == Platform::IOS ? 2U : 3U);
    }
}

TEST_F(Room, APullDownClosesTheListOnIOSOnly) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        open(MEMBER_LIST);
        pullDown(300);
        EXPECT_EQ(isClosed(), platform == Platform::IOS);
    }
}

}  // namespace
}  // namespace kovira
