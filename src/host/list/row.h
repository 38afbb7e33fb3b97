#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "host/view/stack.h"
#include "host/view/stage.h"

namespace kovira {

/// The reusable view that a list hands to a row class. It lays its children over each other, as a `ZStack` does.
class Cell : public Stack<Cell> {
public:
    explicit Cell(std::shared_ptr<Node> node) : Stack(std::move(node)) {}
};

/// The base of the classes that fill cells. One is made for each reusable cell, and lives as long as the page.
///
/// Its constructor takes the page's `Context&`, or nothing. Its `init(Cell, ...)` or `build(Cell, ...)` runs once.
class Row {
public:
    Row() = default;
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    virtual ~Row() = default;
};

/// A row's place in a list. Both count from 1.
struct Index {
    int section = 1;
    int row = 1;

    /// So that the callbacks of a list of one section can take a plain row number.
    operator int() const { return row; }
    bool operator==(const Index&) const = default;
};

/// How to make and fill the cells of one reuse id.
struct CellKind {
    template <std::derived_from<Row> R, class Fill, class... Arguments>
    static CellKind of(Fill fill, Arguments... arguments) {
        return {
            construct<R>,
            [arguments...](Row& base, const Cell& cell) {
                R& row = static_cast<R&>(base);
                if constexpr (requires { row.init(cell, arguments...); }) {
                    row.init(cell, arguments...);
                } else {
                    row.build(cell, arguments...);
                }
            },
            [fill](Row& row, Index index) { fill(static_cast<R&>(row), index); },
        };
    }

    std::function<std::shared_ptr<Row>(Stage&)> make;
    std::function<void(Row&, const Cell&)> build;
    std::function<void(Row&, Index)> fill;

private:
    template <class R>
    static std::shared_ptr<R> construct(Stage& stage) {
        if constexpr (std::constructible_from<R, Context&>) {
            return std::make_shared<R>(stage.context());
        } else {
            return std::make_shared<R>();
        }
    }
};

}  // namespace kovira
