#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/list/row.h"

namespace kovira {

/// A cell's view, with the row object that fills it.
struct ReusableCell {
    std::string id;
    std::shared_ptr<Node> node;
    /// None in the empty cell that stands for an unknown id.
    std::shared_ptr<Row> row;
};

/// Makes the cells of a list or a pager, and keeps those that are out of view for the next row with their id.
class CellPool {
public:
    explicit CellPool(const Node& owner) : owner_(owner) {}

    void addKind(std::string_view id, CellKind kind);
    void setReuseId(std::function<std::string(Index)> id) { reuseId_ = std::move(id); }

    /// What the page answers; if it is not to be asked, the id of the only kind.
    std::string idOf(Index index) const;
    /// A spare cell, else a new one. It has no parent.
    ReusableCell take(const std::string& id);
    void fill(const ReusableCell& cell, Index index) const;
    /// Removes the cell from its parent, and keeps it as a spare.
    void putBack(ReusableCell cell);
    /// Forgets the spare cells and all that the page has given.
    void clear();

private:
    ReusableCell make(const std::string& id) const;
    std::shared_ptr<const CellKind> kindOf(const std::string& id) const;

    const Node& owner_;
    std::function<std::string(Index)> reuseId_;
    /// Shared, so that a kind outlasts being replaced by one of its own callbacks.
    std::map<std::string, std::shared_ptr<const CellKind>> kinds_;
    std::map<std::string, std::vector<ReusableCell>> spares_;
};

}  // namespace kovira
