#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "whole/story.h"

namespace kovira {

/// A paged list, and the replies by which a table drives it.
struct PagedList {
    /// What a page of the list holds.
    enum class Page {
        /// Rows, and more remain.
        First,
        /// No rows, and more remain.
        Empty,
        /// Rows, and no more remain.
        Last,
    };
    /// The cursor of a whole page from a server that pages by number.
    enum class Cursor {
        /// No cursor at all.
        None,
        /// The same one each time.
        Same,
    };
    /// The cursor of a whole page that says the same each time.
    static constexpr const char* SAME_CURSOR = "same";

    /// Names the row in the test's name: letters, digits and underscores.
    std::string name;
    /// The request that fetches the next page.
    std::string path;
    /// Opens the list; its first page is the one asked for by `path` first.
    Story::Steps steps;
    /// The whole reply of such a page, to a request with these parameters.
    std::function<Map(Page page, const Map& params)> reply;
    /// A text that only the first page shows, and one that only the last page shows.
    std::string firstRow;
    std::string lastRow;
    Platform platform = Platform::IOS;
    /// For a list that shows older rows above, and so pages near its top.
    bool olderAbove = false;
    /// The whole reply of a full page of rows that says more remain, to the list's request of that number, counted
    /// from 1, with these parameters.
    std::function<Map(Cursor cursor, int number, const Map& params)> wholePage;
    /// How many pages the list asks for at open against such pages, on a 390 by 844 screen, before the user scrolls;
    /// as many at most follow a scroll to the end.
    int wholePagesAtOpen = 1;
    /// The parameter by which the list sends back the cursor of a whole page, which it must send as it was given and
    /// only then; none for a list that reads no cursor.
    std::string cursorKey = {};
    /// For a list that pages by number: the parameter that carries it, and the number of its first page.
    std::string pageKey = {};
    int firstPage = 0;
    /// If given: a text that only the whole page of that number shows.
    std::function<std::string(int number)> wholeRow = {};

    friend void PrintTo(const PagedList& list, std::ostream* out) { *out << list.path; }
};

/// What a whole page says of its cursor under `key`: nothing, or the same cursor each time.
inline Map wholeCursor(PagedList::Cursor cursor, const char* key) {
    return cursor == PagedList::Cursor::Same ? Map{{key, PagedList::SAME_CURSOR}} : Map();
}

/// Every paged list follows the one paging rule.
class PagedLists : public Story, public testing::WithParamInterface<PagedList> {};

inline std::string nameOf(const testing::TestParamInfo<PagedList>& row) {
    return row.param.name;
}

/// The same list on Android, named after it.
inline PagedList onAndroid(PagedList list) {
    list.name += "Android";
    list.platform = Platform::Android;
    return list;
}

}  // namespace kovira
