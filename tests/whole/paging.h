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
    /// If given: the whole reply of a full page of rows that says more remain, to a request with these parameters.
    std::function<Map(Cursor cursor, const Map& params)> wholePage = {};
    /// With `wholePage`: how many pages the list asks for at open against such pages, on a 390 by 844 screen, before
    /// the user scrolls.
    int wholePagesAtOpen = 0;

    friend void PrintTo(const PagedList& list, std::ostream* out) { *out << list.path; }
};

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
