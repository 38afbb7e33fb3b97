// The profile's posts, the post picker, and the school like list.

#include "pages/common/paging.h"
#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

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

/// A friend's posts on the profile.
const PagedList PROFILE_POSTS{.name = "Posts",
                              .path = "/ext2/kovira/feed/hisList",
                              .steps =
                                  [](Story& story) {
                                      story.open("profile/indexNuv", {.urlParams = Map{{"remoteId", "u2"}}});
                                  },
                              .reply = [](Page page, const Map& params) { return postPage(page, params, post); },
                              .firstRow = "first.jpg",
                              .lastRow = "last.jpg"};

INSTANTIATE_TEST_SUITE_P(
    Profile, PagedLists,
    testing::Values(PROFILE_POSTS, onAndroid(PROFILE_POSTS),
                    PagedList{.name = "PostPicker",
                              .path = "/ext/kovira/feed/search",
                              .steps = opening("KVCameraImageListPage/index"),
                              .reply = [](Page page, const Map& params) { return postPage(page, params, record); },
                              .firstRow = "first.jpg",
                              .lastRow = "last.jpg"}),
    nameOf);

INSTANTIATE_TEST_SUITE_P(PostInteraction, PagedLists,
                         testing::Values(PagedList{.name = "SchoolLikes",
                                                   .path = "/ext2/kovira/feed/like/listV2",
                                                   .steps = opening("SchoolLikeList/indexNuv"),
                                                   .reply = likePage,
                                                   .firstRow = "先来的同学",
                                                   .lastRow = "最后的同学"}),
                         nameOf);

/// A list whose every page is full and says more remain, with a cursor that never moves, or with none at all.
struct EndlessList {
    std::string name;
    std::string path;
    Story::Steps steps;
    /// The reply to every request.
    Map page;
    /// The cursor that every request after the first sends back, and under which key.
    std::string cursorKey;
    std::string cursor;
    /// The first page, and the next when a row near the first page's end is in view at once.
    int askedAtOpen = 1;
    Platform platform = Platform::IOS;

    friend void PrintTo(const EndlessList& list, std::ostream* out) { *out << list.path; }
};

class EndlessLists : public Story, public testing::WithParamInterface<EndlessList> {};

std::string nameOf(const testing::TestParamInfo<EndlessList>& row) {
    return row.param.name;
}

/// A page of so many rows of the kind, with more to come and this cursor ("" for none).
Map fullPage(int count, Map (*row)(std::string_view), std::string_view cursor) {
    Array rows;
    for (int number = 1; number <= count; ++number) {
        rows.add(row("row" + std::to_string(number) + ".jpg"));
    }
    Map page{{"list", rows}, {"remain", 1}};
    if (!cursor.empty()) page.put("nextPageParams", cursor);
    return ok(page);
}

Map likes(std::string_view cursor) {
    Array rows;
    for (int number = 1; number <= 20; ++number) {
        rows.add(Map{{"user", Map{{"name", "同学" + std::to_string(number)}}}, {"timeDesc", "刚刚"}});
    }
    Map page{{"data", rows}, {"remain", 1}};
    if (!cursor.empty()) page.put("transmit", cursor);
    return ok(Map{{"total", 99}, {"schoolmate", page}});
}

// A page that brings rows is never fruitless, whatever its cursor: nothing more is asked at open than the list's own
// trigger asks for, and every scroll to the end asks once more, past ten pages.
TEST_P(EndlessLists, PagesThatBringRowsAreAskedForOnlyByTheTrigger) {
    const EndlessList& list = GetParam();
    startOn(list.platform);
    server.reply(list.path, list.page);
    list.steps(*this);
    wait(5);
    ASSERT_EQ(server.count(list.path), list.askedAtOpen) << "the list asked on without a scroll";

    for (int scrolls = 1; scrolls <= Paging::MAX_FRUITLESS_PAGES + 2; ++scrolls) {
        scroll(100000);
        wait(1);
        ASSERT_EQ(server.count(list.path), list.askedAtOpen + scrolls) << "scroll " << scrolls;
    }
    const std::vector<Map> asked = server.requests(list.path);
    EXPECT_EQ(asked.front().text(list.cursorKey), "");
    for (std::size_t request = 1; request < asked.size(); ++request) {
        EXPECT_EQ(asked[request].text(list.cursorKey), list.cursor);
    }
}

const Story::Steps FRIENDS_PROFILE = [](Story& story) {
    story.open("profile/indexNuv", {.urlParams = Map{{"remoteId", "u2"}}});
};

INSTANTIATE_TEST_SUITE_P(Profile, EndlessLists,
                         testing::Values(EndlessList{.name = "PostsByOneCursor",
                                                     .path = "/ext2/kovira/feed/hisList",
                                                     .steps = FRIENDS_PROFILE,
                                                     .page = fullPage(20, post, "c1"),
                                                     .cursorKey = "nextPageParams",
                                                     .cursor = "c1",
                                                     .askedAtOpen = 2},
                                         EndlessList{.name = "PostsWithoutACursor",
                                                     .path = "/ext2/kovira/feed/hisList",
                                                     .steps = FRIENDS_PROFILE,
                                                     .page = fullPage(20, post, ""),
                                                     .cursorKey = "nextPageParams",
                                                     .askedAtOpen = 2,
                                                     .platform = Platform::Android},
                                         EndlessList{.name = "PostPickerByOneCursor",
                                                     .path = "/ext/kovira/feed/search",
                                                     .steps = opening("KVCameraImageListPage/index"),
                                                     .page = fullPage(30, record, "c1"),
                                                     .cursorKey = "nextPageParams",
                                                     .cursor = "c1"},
                                         EndlessList{.name = "PostPickerWithoutACursor",
                                                     .path = "/ext/kovira/feed/search",
                                                     .steps = opening("KVCameraImageListPage/index"),
                                                     .page = fullPage(30, record, ""),
                                                     .cursorKey = "nextPageParams",
                                                     .platform = Platform::Android}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(PostInteraction, EndlessLists,
                         testing::Values(EndlessList{.name = "SchoolLikesByOneCursor",
                                                     .path = "/ext2/kovira/feed/like/listV2",
                                                     .steps = opening("SchoolLikeList/indexNuv"),
                                                     .page = likes("t1"),
                                                     .cursorKey = "transmit",
                                                     .cursor = "t1"},
                                         EndlessList{.name = "SchoolLikesWithoutACursor",
                                                     .path = "/ext2/kovira/feed/like/listV2",
                                                     .steps = opening("SchoolLikeList/indexNuv"),
                                                     .page = likes(""),
                                                     .cursorKey = "transmit"}),
                         nameOf);

}  // namespace
}  // namespace kovira
