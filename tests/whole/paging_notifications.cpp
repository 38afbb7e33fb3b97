// The paged lists of the school notifications and of the album and its memories.

#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

/// The cursor that a page gives: the empty page hands back the one it was sent.
std::string cursorAfter(Page page, const Map& params) {
    return page == Page::Empty ? params.text("nextPageParams") : "after-" + params.text("nextPageParams");
}

Map notifications(Page page, const Map& params) {
    Array lists;
    if (page != Page::Empty) {
        const char* text = page == Page::First ? "第一页的互动" : "最后一页的互动";
        lists.add(Map{{"theme", 1}, {"source", Map{{"text", text}, {"notifyId", text}}}});
    }
    return ok(
        Map{{"lists", lists}, {"remain", page == Page::Last ? 0 : 1}, {"nextPageParams", cursorAfter(page, params)}});
}

/// Records of one post, whose picture is named after the page.
Array postsOf(Page page, const char* theme) {
    if (page == Page::Empty) return {};
    const std::string picture =
        std::string("https://img.kovira.example/photo/") + (page == Page::First ? "first.jpg" : "last.jpg");
    const Map post{{"id", picture}, {"imgSmall", picture}, {"cover_url", picture}, {"createAt", 1715774400}};
    return {theme == nullptr ? Value(post) : Value(Map{{"theme", 1}, {"source", post}})};
}

/// A list of posts, whose replies say under `moreKey` whether more remain; `theme` wraps each post in a row record.
std::function<Map(Page, const Map&)> postPages(const char* moreKey, const char* theme = nullptr) {
    return [moreKey, theme](Page page, const Map& params) {
        return ok(Map{{"list", postsOf(page, theme)},
                      {moreKey, page == Page::Last ? 0 : 1},
                      {"nextPageParams", cursorAfter(page, params)}});
    };
}

INSTANTIATE_TEST_SUITE_P(Notifications, PagedLists,
                         testing::Values(PagedList{.name = "List",
                                                   .path = "/ext/kovira/notify/schoolInteract",
                                                   .steps = opening("notificationlist/indexNuv"),
                                                   .reply = notifications,
                                                   .firstRow = "第一页的互动",
                                                   .lastRow = "最后一页的互动"},
                                         PagedList{.name = "SchoolList",
                                                   .path = "/ext/kovira/notify/schoolInteract",
                                                   .steps = opening("schoolmerge/notificationIndexNuv"),
                                                   .reply = notifications,
                                                   .firstRow = "第一页的互动",
                                                   .lastRow = "最后一页的互动",
                                                   .platform = Platform::Android}),
                         nameOf);

INSTANTIATE_TEST_SUITE_P(Album, PagedLists,
                         testing::Values(PagedList{.name = "Posts",
                                                   .path = "/ext/kovira/feed/albumV2",
                                                   .steps = opening("FeedMiniListPage/indexNuv"),
                                                   .reply = postPages("remain", "theme"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg"},
                                         PagedList{.name = "PostPicker",
                                                   .path = "/ext/kovira/feed/search",
                                                   .steps = opening("MemorySelectFeed"),
                                                   .reply = postPages("remain"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg",
                                                   .platform = Platform::Android},
                                         PagedList{.name = "Videos",
                                                   .path = "/ext/kovira/memory/lists",
                                                   .steps = opening("MemoryVideoList"),
                                                   .reply = postPages("more"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg"}),
                         nameOf);

}  // namespace
}  // namespace kovira
