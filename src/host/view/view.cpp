/*
 * Passes the handle's reads and changes straight to the shared node, so a change made through one
 * copy of a handle shows in its other copies.
 */
#include "host/view/view.h"

#include "host/view/node.h"

namespace kovira {

ViewHandle::ViewHandle(std::shared_ptr<Node> node) : node_(std::move(node)) {}

ViewHandle::~ViewHandle() = default;

Size ViewHandle::laidOutSize() const {
    return node_->frame().size();
}

Point ViewHandle::toWindow(Point point) const {
    return node_->toWindow(point);
}

bool ViewHandle::isHidden() const {
    return node_->style().hidden;
}

bool ViewHandle::isGone() const {
    return node_->layout().gone;
}

bool ViewHandle::isEnabled() const {
    return node_->handlers().enabled;
}

bool ViewHandle::hasParent() const {
    return node_->parent() != nullptr;
}

void ViewHandle::removeFromParent() {
    node_->removeFromParent();
}

// The reference points into the node, and the setters of Styled assign through it.
LayoutParams& ViewHandle::changeLayout() {
    return node_->changeLayout();
}

Style& ViewHandle::changeStyle() {
    return node_->changeStyle();
}

Handlers& ViewHandle::changeHandlers() {
    return node_->changeHandlers();
}

// Makes a node of its own, where the constructor from a handle shares the node of the view it is
// given.
View::View() : Styled(std::make_shared<Node>()) {}

}  // namespace kovira
