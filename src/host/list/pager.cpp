/*
 * Gives page code a chainable interface to a pager, while a `PagerNode` holds the state and does
 * the work. Setters pass their argument on and return the same pager, so calls can be strung
 * together; `reuseId` and `addKind` go to the node's cell pool instead of the node itself.
 */
#include "host/list/pager.h"

#include <memory>
#include <utility>

#include "host/list/pager_node.h"

namespace kovira {
namespace {

PagerNode& nodeOf(const Pager& pager) {
    // The cast is unchecked. It holds because the constructor gives every `Pager` a `PagerNode`.
    return static_cast<PagerNode&>(pager.node());
}

}  // namespace

Pager::Pager() : Styled(std::make_shared<PagerNode>()) {}

Pager& Pager::pageCount(std::function<int()> count) {
    nodeOf(*this).setPageCount(std::move(count));
    return *this;
}

Pager& Pager::reuseId(std::function<std::string(int page)> id) {
    nodeOf(*this).pool().setReuseId(std::move(id));
    return *this;
}

Pager& Pager::addKind(std::string_view id, CellKind kind) {
    nodeOf(*this).pool().addKind(id, std::move(kind));
    return *this;
}

Pager& Pager::swipes(bool value) {
    nodeOf(*this).setSwipes(value);
    return *this;
}

Pager& Pager::loops(bool value) {
    nodeOf(*this).setLoops(value);
    return *this;
}

Pager& Pager::autoAdvance(double seconds) {
    nodeOf(*this).setAutoAdvance(seconds);
    return *this;
}

Pager& Pager::onPageSelected(std::function<void(int page)> handler) {
    nodeOf(*this).onPageSelected(std::move(handler));
    return *this;
}

void Pager::reload() {
    nodeOf(*this).reload();
}

void Pager::scrollToPage(int page, bool animated) {
    nodeOf(*this).scrollToPage(page, animated);
}

int Pager::currentPage() const {
    return nodeOf(*this).currentPage();
}

}  // namespace kovira
