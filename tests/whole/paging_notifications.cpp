// The paged lists of the school notifications and of the album and its memories.

#include "whole/paging.h"

namespace kovira {
namespace {

using Page = PagedList::Page;

using Cursor = PagedList::Cursor;

/// The cursor that a page gives: the empty page hands back the one it was sent.
std::string cursorAfter(Page page, const Map& params) {
    // A page that moves on puts "after-" before the cursor it was sent, so a request sent with
    // "after-x" gets "after-after-x" back and each such step differs from the last. The empty page
    // returns "after-x" unchanged.
    return page == Page::Empty ? params.text("nextPageParams") : "after-" + params.text("nextPageParams");
}

/// What a whole page says besides its rows: that more remain, under `moreKey`, and a cursor that never moves on.
Map morePagesAfter(Cursor cursor, const char* moreKey) {
    // The key varies because the lists below read different ones: "more" for the videos, "remain"
    // for the others.
    Map paging{{moreKey, 1}};
    // With Cursor::None this adds nothing, so the reply has no `nextPageParams` at all; with
    // Cursor::Same it carries the same text on every page.
    return paging.putAll(wholeCursor(cursor, "nextPageParams"));
}

// The text serves as the id too, so two notifications with equal text also have equal ids.
Map notificationOf(const char* text) {
    return {{"theme", 1}, {"source", Map{{"text", text}, {"notifyId", text}}}};
}

Map notifications(Page page, const Map& params) {
    Array lists;
    // These two texts must match `firstRow` and `lastRow` in the table rows below, and neither may
    // appear on the other page.
    if (page != Page::Empty) lists.add(notificationOf(page == Page::First ? "第一页的互动" : "最后一页的互动"));
    // Only the last page says 0. The empty page still says 1, so a list cannot take a lack of rows
    // for the end.
    return ok(
        Map{{"lists", lists}, {"remain", page == Page::Last ? 0 : 1}, {"nextPageParams", cursorAfter(page, params)}});
}

/// Twelve notifications: the list sends no page size, so the server chooses one.
Map wholeNotifications(Cursor cursor, int /*number*/, const Map& /*params*/) {
    Array lists;
    for (int n = 1; n <= 12; ++n) {
        // Every row of every whole page has this one text and id. Pages cannot be told apart by
        // it, so the table rows below give no `wholeRow`.
        lists.add(notificationOf("又一条互动"));
    }
    return ok(Map{{"lists", lists}}.putAll(morePagesAfter(cursor, "remain")));
}

/// Records of `count` posts, whose picture is `name`; `theme` wraps each post in a row record.
Array postsOf(const std::string& name, int count, const char* theme) {
    Array posts;
    const std::string picture = "https://img.kovira.example/photo/" + name;
    for (int n = 1; n <= count; ++n) {
        // One address fills the id and both picture fields, so all posts made by one call share an
        // id. It ends in `name`, the part that the table rows give as `firstRow` and `lastRow`.
        const Map post{{"id", picture}, {"imgSmall", picture}, {"cover_url", picture}, {"createAt", 1715774400}};
        // Only whether `theme` is null matters; its text is not read. Both branches are made a
        // Value because the conditional needs one common type.
        posts.add(theme == nullptr ? Value(post) : Value(Map{{"theme", 1}, {"source", post}}));
    }
    return posts;
}

/// A list of posts, whose replies say under `moreKey` whether more remain.
std::function<Map(Page, const Map&)> postPages(const char* moreKey, const char* theme = nullptr) {
    // The pointers are captured, not the text behind them, so callers must pass strings that
    // outlive the function, as the literals below do.
    return [moreKey, theme](Page page, const Map& params) {
        const int count = page == Page::Empty ? 0 : 1;
        // An empty page also picks "last.jpg" here, but its count of 0 means that no row is made
        // from it.
        return ok(Map{{"list", postsOf(page == Page::First ? "first.jpg" : "last.jpg", count, theme)},
                      {moreKey, page == Page::Last ? 0 : 1},
                      {"nextPageParams", cursorAfter(page, params)}});
    };
}

/// The same list's whole pages of `count` posts, as the size it asks for.
std::function<Map(Cursor, int, const Map&)> wholePostPages(int count, const char* moreKey,
                                                           const char* theme = nullptr) {
    return [count, moreKey, theme](Cursor cursor, int /*number*/, const Map& params) {
        // This ties the table to the page's request: a row built with 20 expects `count` to be
        // "20". It has to be an EXPECT, since an ASSERT cannot be used in a lambda that returns a
        // value; on a mismatch the test fails but the reply still goes out.
        EXPECT_EQ(params.text("count"), std::to_string(count));
        return ok(Map{{"list", postsOf("whole.jpg", count, theme)}}.putAll(morePagesAfter(cursor, moreKey)));
    };
}

// Both rows use the same path and replies but open different pages, so the second sets its
// platform itself and does not come from `onAndroid`. Names must be unique within one
// instantiation, as `nameOf` makes the test names from them.
INSTANTIATE_TEST_SUITE_P(Notifications, PagedLists,
                         testing::Values(PagedList{.name = "List",
                                                   .path = "/ext/kovira/notify/schoolInteract",
                                                   .steps = opening("notificationlist/indexNuv"),
                                                   .reply = notifications,
                                                   .firstRow = "第一页的互动",
                                                   .lastRow = "最后一页的互动",
                                                   .wholePage = wholeNotifications,
                                                   .wholePagesAtOpen = 2,
                                                   .cursorKey = "nextPageParams"},
                                         PagedList{.name = "SchoolList",
                                                   .path = "/ext/kovira/notify/schoolInteract",
                                                   .steps = opening("schoolmerge/notificationIndexNuv"),
                                                   .reply = notifications,
                                                   .firstRow = "第一页的互动",
                                                   .lastRow = "最后一页的互动",
                                                   .platform = Platform::Android,
                                                   .wholePage = wholeNotifications,
                                                   .wholePagesAtOpen = 2,
                                                   .cursorKey = "nextPageParams"}),
                         nameOf);

// The number given to `wholePostPages` must be the `count` that the page sends: 20, 21 and 10
// here. Each list also carries a page number under `page`, which starts from the default
// `firstPage` of 0. The key given to `postPages` and `wholePostPages` must be the same within a
// row, or the two kinds of reply would announce more pages differently.
INSTANTIATE_TEST_SUITE_P(Album, PagedLists,
                         testing::Values(PagedList{.name = "Posts",
                                                   .path = "/ext/kovira/feed/albumV2",
                                                   .steps = opening("FeedMiniListPage/indexNuv"),
                                                   .reply = postPages("remain", "theme"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg",
                                                   .wholePage = wholePostPages(20, "remain", "theme"),
                                                   .cursorKey = "nextPageParams",
                                                   .pageKey = "page"},
                                         PagedList{.name = "PostPicker",
                                                   .path = "/ext/kovira/feed/search",
                                                   .steps = opening("MemorySelectFeed"),
                                                   .reply = postPages("remain"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg",
                                                   .platform = Platform::Android,
                                                   .wholePage = wholePostPages(21, "remain"),
                                                   .wholePagesAtOpen = 2,
                                                   .cursorKey = "nextPageParams",
                                                   .pageKey = "page"},
                                         PagedList{.name = "Videos",
                                                   .path = "/ext/kovira/memory/lists",
                                                   .steps = opening("MemoryVideoList"),
                                                   .reply = postPages("more"),
                                                   .firstRow = "first.jpg",
                                                   .lastRow = "last.jpg",
                                                   .wholePage = wholePostPages(10, "more"),
                                                   .cursorKey = "nextPageParams",
                                                   .pageKey = "page"}),
                         nameOf);

}  // namespace
}  // namespace kovira
