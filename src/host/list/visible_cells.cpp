/*
 * Holds the cells in view by their place, and trades them with the pool as places come and go.
 * Showing a place fills its cell but does not tell the page; announce does that later, and a row
 * that was announced is reported as leaving before its cell is refilled or put back.
 */
#include "host/list/visible_cells.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "host/list/page_calls.h"

namespace kovira {

bool VisibleCells::isFresh(int place) const {
    const auto found = entries_.find(place);
    return found != entries_.end() && !found->second.isStale;
}

void VisibleCells::show(int place, Index index) {
    // Comes first, while the entry still has the index of the row that leaves.
    takeLeave(place);
    const std::string id = pool_.idOf(index);
    if (const auto old = entries_.find(place); old != entries_.end()) {
        // A cell of the same id that has its row object stays where it is and is only filled
        // again.
        if (old->second.cell.id != id || !old->second.cell.row) putBack(place);
    }
    const ReusableCell cell = entries_.contains(place) ? entries_.at(place).cell : pool_.take(id);
    const auto [entry, isNew] = entries_.insert_or_assign(place, Entry{cell, index});
    // The entry's rank among the entries is its cell's place among the owner's children, so the
    // two orders must stay alike. A kept cell is already a child.
    if (isNew) owner_.insertChild(std::distance(entries_.begin(), entry), cell.node);
    pool_.fill(cell, index);
}

// The places must be in ascending order, since they are searched by halves.
void VisibleCells::keepOnly(const std::vector<int>& places) {
    // Gathered first, because putting a cell back takes its entry out of the map being walked.
    std::vector<int> leaving;
    for (const auto& [place, entry] : entries_) {
        if (!std::ranges::binary_search(places, place)) leaving.push_back(place);
    }
    for (const int place : leaving) {
        takeLeave(place);
        putBack(place);
    }
}

void VisibleCells::markStale() {
    for (auto& [place, entry] : entries_) {
        entry.isStale = true;
    }
}

void VisibleCells::markStale(int place) {
    if (const auto found = entries_.find(place); found != entries_.end()) found->second.isStale = true;
}

void VisibleCells::shift(int firstPlace, int count) {
    // Rebuilt from an emptied map, so that a shifted place cannot meet one still to be moved: 4,
    // 5, 6 shifted by 2 from 5 on become 4, 7, 8. Later sections change place but keep their row
    // numbers.
    for (auto& [place, entry] : std::exchange(entries_, {})) {
        const int by = place >= firstPlace ? count : 0;
        if (entry.index.section == 1) entry.index.row += by;
        entries_.emplace(place + by, std::move(entry));
    }
}

void VisibleCells::announce(const std::function<void(Index)>& handler) {
    const auto isDue = [](const auto& pair) { return !pair.second.isAnnounced && !pair.second.isStale; };
    // Searched anew each time, since the page may reload or insert when it is told.
    while (owner_.stage() && !owner_.layout().gone) {
        const auto next = std::ranges::find_if(entries_, isDue);
        if (next == entries_.end()) return;
        // Marked before the page is told, so that a handler which leads back here does not hear of
        // the same row twice.
        next->second.isAnnounced = true;
        tell(owner_, handler, next->second.index);
    }
}

// Rows in view are dropped without being reported as leaving.
void VisibleCells::clear() {
    entries_.clear();
    onLeaving_ = nullptr;
    pool_.clear();
}

void VisibleCells::takeLeave(int place) {
    const auto found = entries_.find(place);
    if (found != entries_.end() && std::exchange(found->second.isAnnounced, false)) {
        tell(owner_, onLeaving_, found->second.index);
    }
}

void VisibleCells::putBack(int place) {
    if (auto entry = entries_.extract(place)) pool_.putBack(std::move(entry.mapped().cell));
}

}  // namespace kovira
