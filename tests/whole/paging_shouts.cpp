// The shout and room pages' paged lists.

#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

/// A shout of so many seconds, which its row tells.
Map shout(std::string_view id, int seconds) {
    return {{"source", Map{{"feedId", id}, {"duration", seconds}, {"createAt", 1'600'000'000}}}};
}

/// Older shouts come above: the first page is the newest.
Map shoutPage(Page page, const Map& params) {
    switch (page) {
        case Page::First:
            return ok(Map{{"list", Array{shout("f1", 7), shout("f2", 8)}}, {"transmit", "c1"}, {"remain", 1}});
        case Page::Empty: return ok(Map{{"list", Array()}, {"transmit", params.text("transmit")}, {"remain", 1}});
        case Page::Last: return ok(Map{{"list", Array{shout("f0", 9)}}, {"transmit", ""}, {"remain", 0}});
    }
    return {};
}

Map memberPage(Page page, const Map& /*params*/) {
    const auto person = [](std::string_view id, std::string_view name) { return Map{{"userId", id}, {"name", name}}; };
    switch (page) {
        case Page::First:
            return ok(Map{{"list", Array{person("u3", "甲同学")}},
                          {"remain", 1},
                          {"extra", Map{{"groupId", "g1"}, {"groupName", "夜聊"}}}});
        case Page::Empty: return ok(Map{{"list", Array()}, {"remain", 1}});
        case Page::Last: return ok(Map{{"list", Array{person("u4", "丁同学")}}, {"remain", 0}});
    }
    return {};
}

const PagedList HISTORY{.name = "History",
                        .path = "/ext2/kovira/feed/audioLists",
                        .steps = opening("speak/historyIndexNuv"),
                        .reply = shoutPage,
                        .firstRow = "7s",
                        .lastRow = "9s",
                        .olderAbove = true};

INSTANTIATE_TEST_SUITE_P(Shouts, PagedLists, testing::Values(HISTORY, onAndroid(HISTORY)), nameOf);

const PagedList MEMBERS{.name = "Members",
                        .path = "/ext2/kovira/group/memberList",
                        .steps = opening("GroupManager/memberIndexNuv"),
                        .reply = memberPage,
                        .firstRow = "甲同学",
                        .lastRow = "丁同学"};

INSTANTIATE_TEST_SUITE_P(Groups, PagedLists, testing::Values(MEMBERS, onAndroid(MEMBERS)), nameOf);

/// Pages that each bring a screenful of rows and say that more remain, with no cursor or the same one each time: the
/// list asks for one page at open, and one more on each scroll to its end, for as long as the server says more.
class FullPages : public Story, public testing::WithParamInterface<Platform> {
protected:
    /// More than the bound on pages that bring nothing.
    static constexpr int SCROLLS = 11;
};

TEST_P(FullPages, TheShoutHistoryPagesOnWhileTheCursorStaysTheSame) {
    constexpr const char* SHOUTS = "/ext2/kovira/feed/audioLists";
    Array list;
    for (int n = 1; n <= 20; ++n) {
        list.add(shout("f" + std::to_string(n), 5));
    }
    startOn(GetParam());
    server.reply(SHOUTS, ok(Map{{"list", list}, {"transmit", "c1"}, {"remain", 1}}));
    open("speak/historyIndexNuv");
    wait(2);
    EXPECT_EQ(server.count(SHOUTS), 1);
    for (int n = 1; n <= SCROLLS; ++n) {
        scroll(-100'000);
        wait(1);
        EXPECT_EQ(server.count(SHOUTS), 1 + n);
    }
    EXPECT_EQ(server.last(SHOUTS).text("transmit"), "c1");
}

TEST_P(FullPages, TheMemberListPagesOnByNumberWithoutACursor) {
    constexpr const char* MEMBERS = "/ext2/kovira/group/memberList";
    Array list;
    for (int n = 1; n <= 20; ++n) {
        list.add(Map{{"userId", "m" + std::to_string(n)}, {"name", "同学" + std::to_string(n)}});
    }
    startOn(GetParam());
    server.reply(MEMBERS, ok(Map{{"list", list}, {"remain", 1}}));
    open("GroupManager/memberIndexNuv");
    wait(2);
    EXPECT_EQ(server.count(MEMBERS), 1);
    for (int n = 1; n <= SCROLLS; ++n) {
        scroll(100'000);
        wait(1);
        EXPECT_EQ(server.count(MEMBERS), 1 + n);
    }
    EXPECT_EQ(server.last(MEMBERS).text("page"), std::to_string(1 + SCROLLS));
}

INSTANTIATE_TEST_SUITE_P(ShoutsAndGroups, FullPages, testing::Values(Platform::IOS, Platform::Android),
                         [](const testing::TestParamInfo<Platform>& row) {
                             return row.param == Platform::IOS ? "IOS" : "Android";
                         });

}  // namespace
}  // namespace kovira
