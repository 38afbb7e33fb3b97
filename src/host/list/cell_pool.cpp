#include "host/list/cell_pool.h"

#include <utility>

#include "host/list/page_calls.h"

namespace kovira {

void CellPool::addKind(std::string_view id, CellKind kind) {
    kinds_[std::string(id)] = std::make_shared<CellKind>(std::move(kind));
    spares_.erase(std::string(id));
}

std::string CellPool::idOf(Index index) const {
    if (!reuseId_) return kinds_.size() == 1 ? kinds_.begin()->first : "";
    std::string id;
    runPageCode(owner_, [&] { id = reuseId_(index); });
    return id;
}

ReusableCell CellPool::take(const std::string& id) {
    std::vector<ReusableCell>& spares = spares_[id];
    if (spares.empty()) return make(id);
    ReusableCell cell = std::move(spares.back());
    spares.pop_back();
    return cell;
}

void CellPool::fill(const ReusableCell& cell, Index index) const {
    const auto kind = kindOf(cell.id);
    if (kind && cell.row) runPageCode(owner_, [&] { kind->fill(*cell.row, index); });
}

void CellPool::putBack(ReusableCell cell) {
    cell.node->removeFromParent();
    if (cell.row) spares_[cell.id].push_back(std::move(cell));
}

void CellPool::clear() {
    reuseId_ = nullptr;
    kinds_.clear();
    spares_.clear();
}

ReusableCell CellPool::make(const std::string& id) const {
    ReusableCell cell{id, ZStack().node().shared_from_this()};
    const auto kind = kindOf(id);
    Stage* stage = owner_.stage();
    if (!kind || !stage) return cell;
    stage->run([&] {
        cell.row = kind->make(*stage);
        // Before it builds: if that fails half way, the callbacks that it has handed out still point at it.
        stage->retain(cell.row);
        kind->build(*cell.row, Cell(cell.node));
    });
    return cell;
}

std::shared_ptr<const CellKind> CellPool::kindOf(const std::string& id) const {
    const auto found = kinds_.find(id);
    return found == kinds_.end() ? nullptr : found->second;
}

}  // namespace kovira
