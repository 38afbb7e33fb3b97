#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/list/cell_pool.h"

namespace kovira {

/// The cells that a list or a pager has in view, by the number of their place. They are its children, in that order.
class VisibleCells {
public:
    struct Entry {
        ReusableCell cell;
        Index index;
        /// It was filled before the last reload of its row.
        bool isStale = false;
        /// The page has been told that it appears.
        bool isAnnounced = false;
    };

    explicit VisibleCells(Node& owner) : owner_(owner), pool_(owner) {}

    CellPool& pool() { return pool_; }
    /// Told before an announced cell is put back or filled again.
    void onLeaving(std::function<void(Index)> handler) { onLeaving_ = std::move(handler); }

    const std::map<int, Entry>& entries() const { return entries_; }
    bool isFresh(int place) const;

    /// Fills a cell for the place: the one that it has, if that is of the right kind.
    void show(int place, Index index);
    /// Puts back the cells of all other places than these, which are in order.
    void keepOnly(const std::vector<int>& places);
    void markStale();
    void markStale(int place);
    /// Rows have been put in before a place of the first section.
    void shift(int firstPlace, int count);
    /// Tells of each fresh cell that has not been told of yet.
    void announce(const std::function<void(Index)>& handler);
    /// Forgets every cell and all that the page has given.
    void clear();

private:
    void takeLeave(int place);
    void putBack(int place);

    Node& owner_;
    CellPool pool_;
    std::map<int, Entry> entries_;
    std::function<void(Index)> onLeaving_;
};

}  // namespace kovira
