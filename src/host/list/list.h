#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/list/list_layout.h"
#include "host/list/row.h"

namespace kovira {

/// A scrolling table or grid of reused cells. Its `padding` is its content inset, and scrolls with the content.
///
///     list.rowCount([this] { return rows_.size(); })
///         .cell<FriendCell>("friend", [this](FriendCell& cell, int row) { cell.fillData(rows_.map(row)); });
///
/// The counts and the given sizes are taken when the list is first laid out, and at each `reload`. Cells
/// are filled, and the page is told of them, in the layout that follows.
class List : public Styled<List> {
public:
    explicit List(ListLayout layout = TableLayout());

    List& layout(ListLayout value);
    List& axis(Axis value);
    List& scrolls(bool value);

    // What it shows.
    List& rowCount(std::function<int()> count);
    /// In place of `rowCount`. Each section starts on a new line.
    List& sections(int count, std::function<int(int section)> rowCount);
    /// Needless while the list has one kind of cell.
    List& reuseId(std::function<std::string(Index)> id);
    /// Shows the rows of a reuse id with the row class `R`. `fill` takes an `R&` and the index; further arguments go to
    /// the row's `init`.
    template <std::derived_from<Row> R, class Fill, class... Arguments>
    List& cell(std::string_view id, Fill fill, Arguments... arguments) {
        return addKind(id, CellKind::of<R>(std::move(fill), std::move(arguments)...));
    }

    // Cells take the size of their content, margins included, unless one of these says otherwise.
    /// In a horizontal list, the width.
    List& rowHeight(std::function<double(Index)> height);
    List& cellSize(std::function<Size(Index)> size);
    List& spanSize(std::function<int(Index)> spans);

    // What it reports.
    List& onSelect(std::function<void(Index)> handler);
    List& onRowLongPress(std::function<void(Index)> handler);
    List& onWillAppear(std::function<void(Index)> handler);
    /// Also before a row is filled again. `rowAt` still finds the row that is leaving.
    List& onDidDisappear(std::function<void(Index)> handler);
    /// The offset along the list's axis: 0 at the start, and negative when pulled beyond it.
    List& onScroll(std::function<void(double offset)> handler);
    List& onDragBegin(std::function<void()> handler);
    /// The list has come to rest after the user moved it.
    List& onScrollEnd(std::function<void()> handler);

    void reload();
    void reloadRow(Index index);
    void reloadRow(int row) { reloadRow({1, row}); }
    /// The rows from `first` on are new. Rows in view keep their place on the screen.
    void insertRows(int first, int count);

    double offset() const;
    void scrollToOffset(double offset, bool animated = false);
    /// Brings the row to the start of the list, or as near as the content allows.
    void scrollTo(Index index, bool animated = false);
    void scrollTo(int row, bool animated = false) { scrollTo({1, row}, animated); }

    std::vector<Index> visibleIndexes() const;
    /// The row object that shows the index, if it is in view and is an `R`.
    template <class R>
    R* rowAt(Index index) const {
        return dynamic_cast<R*>(visibleRow(index));
    }
    /// The row objects in view that are `R`s, in the list's order.
    template <class R>
    std::vector<R*> visibleRows() const {
        std::vector<R*> rows;
        for (const Index index : visibleIndexes()) {
            if (R* row = rowAt<R>(index)) rows.push_back(row);
        }
        return rows;
    }

private:
    List& addKind(std::string_view id, CellKind kind);
    Row* visibleRow(Index index) const;
};

}  // namespace kovira
