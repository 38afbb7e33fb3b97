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

/// The text of the whole page of that number: its shouts last 10 seconds more than its number.
std::string wholeShoutRow(int number) {
    return std::to_string(10 + number) + "s";
}

/// Twenty shouts that say more remain.
Map wholeShoutPage(PagedList::Cursor cursor, int number, const Map& /*params*/) {
    Array list;
    for (int n = 1; n <= 20; ++n) {
        list.add(shout("f" + std::to_string(number) + "-" + std::to_string(n), 10 + number));
    }
    return ok(Map{{"list", list}, {"remain", 1}}.putAll(wholeCursor(cursor, "transmit")));
}

/// The name of everyone on the whole page of that number.
std::string wholeMemberRow(int number) {
    return "第" + std::to_string(number) + "页的同学";
}

/// Twenty people. The list pages by number and reads no cursor.
Map wholeMemberPage(PagedList::Cursor /*cursor*/, int number, const Map& /*params*/) {
    Array list;
    for (int n = 1; n <= 20; ++n) {
        list.add(
            Map{{"userId", "m" + std::to_string(number) + "-" + std::to_string(n)}, {"name", wholeMemberRow(number)}});
    }
    return ok(Map{{"list", list}, {"remain", 1}});
}

const PagedList HISTORY{.name = "History",
                        .path = "/ext2/kovira/feed/audioLists",
                        .steps = opening("speak/historyIndexNuv"),
                        .reply = shoutPage,
                        .firstRow = "7s",
                        .lastRow = "9s",
                        .olderAbove = true,
                        .wholePage = wholeShoutPage,
                        .cursorKey = "transmit",
                        .wholeRow = wholeShoutRow};

INSTANTIATE_TEST_SUITE_P(Shouts, PagedLists, testing::Values(HISTORY, onAndroid(HISTORY)), nameOf);

const PagedList MEMBERS{.name = "Members",
                        .path = "/ext2/kovira/group/memberList",
                        .steps = opening("GroupManager/memberIndexNuv"),
                        .reply = memberPage,
                        .firstRow = "甲同学",
                        .lastRow = "丁同学",
                        .wholePage = wholeMemberPage,
                        .pageKey = "page",
                        .firstPage = 1,
                        .wholeRow = wholeMemberRow};

INSTANTIATE_TEST_SUITE_P(Groups, PagedLists, testing::Values(MEMBERS, onAndroid(MEMBERS)), nameOf);

}  // namespace
}  // namespace kovira
