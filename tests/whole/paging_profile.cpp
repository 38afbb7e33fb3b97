// The profile's posts, the post picker, and the school like list.

#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;
using Cursor = PagedList::Cursor;

/// A post whose tile shows the picture of that file name.
Map post(std::string_view picture) {
    const std::string url = "https://x/" + std::string(picture);
    return {{"source", Map{{"id", picture}, {"type", 1}, {"imgSmall", url}, {"createAt", 1715774400}}}};
}

/// Pages of posts by the cursor `nextPageParams`: an empty page hands back the cursor it was sent.
Map postPage(Page page, const Map& params, Map (*row)(std::string_view)) {
    const std::string sent = params.text("nextPageParams");
    switch (page) {
        case Page::First: return ok(Map{{"list", Array{row("first.jpg")}}, {"remain", 1}, {"nextPageParams", "c1"}});
        case Page::Empty: return ok(Map{{"list", Array()}, {"remain", 1}, {"nextPageParams", sent}});
        case Page::Last: return ok(Map{{"list", Array{row("last.jpg")}}, {"remain", 0}, {"nextPageParams", "c9"}});
    }
    return {};
}

/// A whole page of `count` rows of the kind, which says more remain.
std::function<Map(Cursor, int, const Map&)> wholePostPages(int count, Map (*row)(std::string_view)) {
    return [count, row](Cursor cursor, int /*number*/, const Map& /*params*/) {
        Array rows;
        for (int number = 1; number <= count; ++number) {
            rows.add(row("whole.jpg"));
        }
        return ok(Map{{"list", rows}, {"remain", 1}}.putAll(wholeCursor(cursor, "nextPageParams")));
    };
}

/// A record of the post picker.
Map record(std::string_view picture) {
    const std::string url = "https://x/" + std::string(picture);
    return {{"imgSmall", url}, {"img", url}};
}

/// Pages of likes by the cursor `transmit`; an empty page moves the cursor on.
Map likePage(Page page, const Map& params) {
    const auto like = [](std::string_view name) { return Map{{"user", Map{{"name", name}}}, {"timeDesc", "刚刚"}}; };
    const auto schoolmate = [](const Array& rows, int remain, std::string_view next) {
        return ok(Map{{"total", 2}, {"schoolmate", Map{{"data", rows}, {"remain", remain}, {"transmit", next}}}});
    };
    switch (page) {
        case Page::First: return schoolmate({like("先来的同学")}, 1, "t1");
        case Page::Empty: return schoolmate({}, 1, params.text("transmit") + "+");
        case Page::Last: return schoolmate({like("最后的同学")}, 0, "");
    }
    return {};
}

/// A whole page of twenty likes, as many as the list asks for.
Map wholeLikePage(Cursor cursor, int /*number*/, const Map& /*params*/) {
    Array rows;
    for (int number = 1; number <= 20; ++number) {
        rows.add(Map{{"user", Map{{"name", "同学" + std::to_string(number)}}}, {"timeDesc", "刚刚"}});
    }
    const Map page = Map{{"data", rows}, {"remain", 1}}.putAll(wholeCursor(cursor, "transmit"));
    return ok(Map{{"total", 99}, {"schoolmate", page}});
}

/// A friend's posts on the profile.
const PagedList PROFILE_POSTS{.name = "Posts",
                              .path = "/ext2/kovira/feed/hisList",
                              .steps =
                                  [](Story& story) {
                                      story.open("profile/indexNuv", {.urlParams = Map{{"remoteId", "u2"}}});
                                  },
                              .reply = [](Page page, const Map& params) { return postPage(page, params, post); },
                              .firstRow = "first.jpg",
                              .lastRow = "last.jpg",
                              .wholePage = wholePostPages(20, post),
                              // The end of the first page is in view below the header card.
                              .wholePagesAtOpen = 2,
                              .cursorKey = "nextPageParams"};

INSTANTIATE_TEST_SUITE_P(
    Profile, PagedLists,
    testing::Values(PROFILE_POSTS, onAndroid(PROFILE_POSTS),
                    PagedList{.name = "PostPicker",
                              .path = "/ext/kovira/feed/search",
                              .steps = opening("KVCameraImageListPage/index"),
                              .reply = [](Page page, const Map& params) { return postPage(page, params, record); },
                              .firstRow = "first.jpg",
                              .lastRow = "last.jpg",
                              .wholePage = wholePostPages(30, record),
                              .cursorKey = "nextPageParams"}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(PostInteraction, PagedLists,
                         testing::Values(PagedList{.name = "SchoolLikes",
                                                   .path = "/ext2/kovira/feed/like/listV2",
                                                   .steps = opening("SchoolLikeList/indexNuv"),
                                                   .reply = likePage,
                                                   .firstRow = "先来的同学",
                                                   .lastRow = "最后的同学",
                                                   .wholePage = wholeLikePage,
                                                   .cursorKey = "transmit"}),
                         nameOf);

}  // namespace
}  // namespace kovira
