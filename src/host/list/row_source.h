#pragma once

#include <functional>
#include <vector>

#include "host/list/placement.h"
#include "host/list/row.h"

namespace kovira {

/// Asks a page about its rows, and numbers them through all sections as items, from 0.
class RowSource {
public:
    struct Questions {
        int sectionCount = 1;
        std::function<int(int section)> rowCount;
        std::function<double(Index)> rowLength;
        std::function<Size(Index)> cellSize;
        std::function<int(Index)> spanSize;
    };

    explicit RowSource(const Node& owner) : owner_(owner) {}

    Questions& questions() { return questions_; }
    bool givesLengths() const { return questions_.rowLength || questions_.cellSize; }
    bool givesBreadths() const { return questions_.cellSize != nullptr; }

    /// Takes the counts anew, and asks about every row.
    std::vector<Item> takeItems(Axis axis);
    Item takeItem(Index index, Axis axis) const;

    // These go by the counts as last taken.
    int rowCount(int section) const;
    bool contains(Index index) const { return index.row >= 1 && index.row <= rowCount(index.section); }
    Index indexOf(int item) const;
    /// The item of the row, or of the nearest that there is. There must be one.
    int itemOf(Index index) const;

private:
    void takeCounts();
    void describe(Index index, Axis axis, Item& item) const;
    int sectionCount() const { return static_cast<int>(starts_.size()) - 1; }

    const Node& owner_;
    Questions questions_;
    /// The first item of each section, and then the count of all.
    std::vector<int> starts_{0};
};

}  // namespace kovira
