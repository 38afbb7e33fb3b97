#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/list/list.h"
#include "host/support/test_stage.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {

/// A row that is one box, and knows which record it shows.
class BoxRow : public Row {
public:
    void init(Cell cell, int* cellsMade) {
        cell.add(box);
        ++*cellsMade;
    }

    View box;
    int id = 0;
};

/// A list of self-sizing boxes that fills a stage of 300 by 600.
class ListFixture : public testing::Test {
protected:
    struct Record {
        int id = 0;
        Size size;
    };

    explicit ListFixture(Platform platform = Platform::IOS) : stage({300, 600}, platform) {
        list.fillParent().rowCount([this] { return records.size(); });
        list.cell<BoxRow>(
            "box", [this](BoxRow& row, int number) { fill(row, number); }, &cellsMade);
    }

    /// Ids count on from the records that there are.
    void append(int count, Size size = {300, 50}) {
        while (count-- > 0) {
            records.push_back({static_cast<int>(records.size()) + 1, size});
        }
    }

    /// Heights from 20 to 140 that no estimate predicts.
    void appendUneven(int count) {
        for (int i = 0; i < count; ++i) {
            append(1, {300, 20.0 + i * 37 % 121});
        }
    }

    /// Ids count down from 0.
    void prepend(int count, double height) {
        for (int i = 0; i < count; ++i) {
            records.insert(records.begin(), {-i, {300, height}});
        }
    }

    /// The frame, in the list, of the cell that shows a record. Empty if that is out of view.
    Rect frameOf(int id) const {
        for (const BoxRow* row : list.visibleRows<BoxRow>()) {
            if (row->id == id) return row->box.node().parent()->frame();
        }
        return {};
    }

    std::vector<int> idsInView() const {
        std::vector<int> ids;
        for (const BoxRow* row : list.visibleRows<BoxRow>()) {
            ids.push_back(row->id);
        }
        return ids;
    }

    Scrollable& scrollable() { return *list.node().scrollable(); }

    void scrollBy(double distance) {
        scrollable().scrollBy(distance);
        stage.layOut();
    }

    void reload() {
        list.reload();
        stage.layOut();
    }

    TestStage stage;
    List list;
    std::vector<Record> records;
    int cellsMade = 0;
    int fills = 0;
    std::function<void(int row)> afterFill;

private:
    void fill(BoxRow& row, int number) {
        ++fills;
        const Record record = records.at(number - 1);
        row.id = record.id;
        row.box.size(record.size.width, record.size.height);
        if (afterFill) afterFill(number);
    }
};

/// Compares frames but for rounding.
MATCHER_P4(IsFrame, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " by " << arg.height;
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-6; };
    return near(arg.x, x) && near(arg.y, y) && near(arg.width, width) && near(arg.height, height);
}

}  // namespace kovira
