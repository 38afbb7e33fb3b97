#include "host/list/list.h"

#include <memory>
#include <utility>

#include "host/list/list_node.h"

namespace kovira {
namespace {

ListNode& nodeOf(const List& list) {
    return static_cast<ListNode&>(list.node());
}

}  // namespace

List::List(ListLayout layout) : Styled(std::make_shared<ListNode>()) {
    nodeOf(*this).setLayout(layout);
}

List& List::layout(ListLayout value) {
    nodeOf(*this).setLayout(value);
    return *this;
}

List& List::axis(Axis value) {
    nodeOf(*this).setAxis(value);
    return *this;
}

List& List::scrolls(bool value) {
    nodeOf(*this).setScrolls(value);
    return *this;
}

List& List::rowCount(std::function<int()> count) {
    return sections(1, [count = std::move(count)](int) { return count(); });
}

List& List::sections(int count, std::function<int(int section)> rowCount) {
    RowSource::Questions& questions = nodeOf(*this).changeQuestions();
    questions.sectionCount = count;
    questions.rowCount = std::move(rowCount);
    return *this;
}

List& List::reuseId(std::function<std::string(Index)> id) {
    nodeOf(*this).cells().pool().setReuseId(std::move(id));
    return *this;
}

List& List::addKind(std::string_view id, CellKind kind) {
    nodeOf(*this).cells().pool().addKind(id, std::move(kind));
    return *this;
}

List& List::rowHeight(std::function<double(Index)> height) {
    nodeOf(*this).changeQuestions().rowLength = std::move(height);
    return *this;
}

List& List::cellSize(std::function<Size(Index)> size) {
    nodeOf(*this).changeQuestions().cellSize = std::move(size);
    return *this;
}

List& List::spanSize(std::function<int(Index)> spans) {
    nodeOf(*this).changeQuestions().spanSize = std::move(spans);
    return *this;
}

List& List::onSelect(std::function<void(Index)> handler) {
    nodeOf(*this).changeReports().select = std::move(handler);
    return *this;
}

List& List::onRowLongPress(std::function<void(Index)> handler) {
    nodeOf(*this).changeReports().longPress = std::move(handler);
    return *this;
}

List& List::onWillAppear(std::function<void(Index)> handler) {
    nodeOf(*this).changeReports().willAppear = std::move(handler);
    return *this;
}

List& List::onDidDisappear(std::function<void(Index)> handler) {
    nodeOf(*this).cells().onLeaving(std::move(handler));
    return *this;
}

List& List::onScroll(std::function<void(double offset)> handler) {
    nodeOf(*this).changeReports().scroll = std::move(handler);
    return *this;
}

List& List::onDragBegin(std::function<void()> handler) {
    nodeOf(*this).changeReports().dragBegin = std::move(handler);
    return *this;
}

List& List::onScrollEnd(std::function<void()> handler) {
    nodeOf(*this).changeReports().scrollEnd = std::move(handler);
    return *this;
}

void List::reload() {
    nodeOf(*this).reload();
}

void List::reloadRow(Index index) {
    nodeOf(*this).reloadRow(index);
}

void List::insertRows(int first, int count) {
    nodeOf(*this).insertRows(first, count);
}

double List::offset() const {
    return nodeOf(*this).offset();
}

void List::scrollToOffset(double offset, bool animated) {
    nodeOf(*this).scrollToOffset(offset, animated);
}

void List::scrollTo(Index index, bool animated) {
    nodeOf(*this).scrollTo(index, animated);
}

std::vector<Index> List::visibleIndexes() const {
    std::vector<Index> indexes;
    for (const auto& [item, entry] : nodeOf(*this).cells().entries()) {
        indexes.push_back(entry.index);
    }
    return indexes;
}

Row* List::visibleRow(Index index) const {
    for (const auto& [item, entry] : nodeOf(*this).cells().entries()) {
        if (entry.index == index) return entry.cell.row.get();
    }
    return nullptr;
}

}  // namespace kovira
