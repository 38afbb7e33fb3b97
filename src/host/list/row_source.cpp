/*
 * Turns what a page says of its sections and rows into one run of items, and converts between the
 * two numberings. Taking all items first rebuilds the table of section starts, and the conversions
 * go by that table until the counts are taken again.
 */
#include "host/list/row_source.h"

#include <algorithm>
#include <utility>

#include "host/list/page_calls.h"

namespace kovira {

std::vector<Item> RowSource::takeItems(Axis axis) {
    takeCounts();
    std::vector<Item> items(starts_.back());
    for (int section = 1; section <= sectionCount(); ++section) {
        const int first = starts_[section - 1];
        const int rows = rowCount(section);
        // One guarded call serves all the rows; it takes another only to go on after one that raised.
        for (int row = 0; row < rows;) {
            runPageCode(owner_, [&] {
                while (row < rows) {
                    Item& item = items[first + row];
                    // The row is counted before the page is asked, so one whose callback raises
                    // keeps what it has, and the loop goes on with the next instead of asking for
                    // it forever.
                    describe({section, ++row}, axis, item);
                }
            });
        }
        if (rows > 0) items[first].startsSection = true;
    }
    return items;
}

Item RowSource::takeItem(Index index, Axis axis) const {
    Item item{.startsSection = index.row == 1};
    runPageCode(owner_, [&] { describe(index, axis, item); });
    return item;
}

int RowSource::rowCount(int section) const {
    return section >= 1 && section <= sectionCount() ? starts_[section] - starts_[section - 1] : 0;
}

Index RowSource::indexOf(int item) const {
    // Starts of 0, 3, 3, 5 mean sections of 3, 0 and 2 rows. Item 3 finds the 5 at place 3, so it
    // is row 1 of section 3, and the empty section is passed over.
    const int section = static_cast<int>(std::ranges::upper_bound(starts_, item) - starts_.begin());
    return {section, item - starts_[section - 1] + 1};
}

int RowSource::itemOf(Index index) const {
    const int section = std::clamp(index.section, 1, sectionCount());
    const int row = std::max(1, std::min(index.row, rowCount(section)));
    // An empty section yields the first item after it, or the last item of all if none follows.
    return std::min(starts_[section - 1] + row, starts_.back()) - 1;
}

void RowSource::takeCounts() {
    std::vector<int> starts{0};
    for (int section = 1; section <= questions_.sectionCount; ++section) {
        int rows = 0;
        if (questions_.rowCount) runPageCode(owner_, [&] { rows = questions_.rowCount(section); });
        // A count that raised stays 0 and a negative one becomes 0, so the starts never descend,
        // which the search in indexOf needs.
        starts.push_back(starts.back() + std::max(0, rows));
    }
    starts_ = std::move(starts);
}

void RowSource::describe(Index index, Axis axis, Item& item) const {
    if (questions_.spanSize) item.spans = questions_.spanSize(index);
    if (questions_.cellSize) {
        const Size size = questions_.cellSize(index);
        item.extent = extentOf({std::max(0.0, size.width), std::max(0.0, size.height)}, axis);
    } else if (questions_.rowLength) {
        // Only a flow heeds the breadth, and takes the cell for a square until it has measured it.
        const double length = std::max(0.0, questions_.rowLength(index));
        item.extent = Extent{length, length};
    }
}

}  // namespace kovira
