#include "host/view/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/view/layout.h"
#include "host/view/stage.h"

namespace kovira {
namespace {

using layout::along;
using layout::AXES;

/// A parent asks a child only a few different questions in one pass.
constexpr std::size_t KEPT_MEASUREMENTS = 6;

/// A parent's offer, with the node's own length and limits applied.
Constraint withOwnWish(const Node& node, Axis axis, Constraint offer) {
    if (offer.isExact) return offer;
    const Length wish = layout::lengthAlong(axis, node.layout());
    if (wish.kind == Length::Kind::Points) return Constraint::exactly(layout::limited(node, axis, wish.points));
    return Constraint::atMost(layout::limited(node, axis, offer.size));
}

Room inside(Room room, const Insets& padding) {
    for (const Axis axis : AXES) {
        room.along(axis).size = std::max(0.0, room.along(axis).size - along(axis, padding));
    }
    return room;
}

/// A copy, since page code may add and remove children while they are being laid out.
std::vector<std::shared_ptr<Node>> childrenInLayout(const Node& parent) {
    std::vector<std::shared_ptr<Node>> children = parent.children();
    std::erase_if(children, [](const auto& child) { return child->layout().gone; });
    return children;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
    for (const auto& child : children_) {
        child->setStage(nullptr);
    }
}

LayoutParams& Node::changeLayout() {
    invalidateLayout();
    return layout_;
}

Style& Node::changeStyle() {
    invalidatePaint();
    return style_;
}

void Node::addChild(std::shared_ptr<Node> child) {
    insertChild(children_.size(), std::move(child));
}

void Node::insertChild(std::size_t position, std::shared_ptr<Node> child) {
    if (child->parent_ == this) return;
    if (child->contains(*this)) throw std::invalid_argument("A view cannot be added to itself or to a view inside it");

    child->unlink();
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(position, children_.size())), child);
    childInvalidated(*child);
    invalidatePaint();
    child->setStage(stage_);
}

void Node::removeFromParent() {
    if (!parent_) return;
    const auto self = shared_from_this();
    unlink();
    setStage(nullptr);
}

void Node::unlink() {
    Node* parent = std::exchange(parent_, nullptr);
    if (!parent) return;
    std::erase(parent->children_, shared_from_this());
    parent->childInvalidated(*this);
    parent->invalidatePaint();
}

bool Node::contains(const Node& other) const {
    const Node* node = &other;
    while (node && node != this) {
        node = node->parent_;
    }
    return node != nullptr;
}

void Node::setStage(Stage* stage) {
    if (stage == stage_) return;
    const auto self = shared_from_this();
    if (stage_) leavingStage();
    stage_ = stage;
    if (stage_) stage_->enrol(*this);

    // The hooks can run page code, which may change the tree.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->setStage(stage_);
    }
    if (!stage_) return;
    enteredStage();
    if (stage_ && !parent_) stage_->requestLayout();
}

void Node::dropCallbacks() {
    handlers_ = {.enabled = handlers_.enabled};
}

void Node::runCallback(std::function<void()> callback) {
    if (!callback) return;
    const auto self = shared_from_this();
    if (stage_) {
        stage_->run(callback);
    } else {
        callback();
    }
}

bool Node::Measurement::answers(const Room& question) const {
    return std::ranges::all_of(AXES, [&](Axis axis) {
        const Constraint then = offered.along(axis);
        const Constraint now = question.along(axis);
        if (then.isExact || now.isExact) return then == now;
        // A tighter bound changes nothing as long as the answer still fits it.
        return now.size == then.size || (now.size < then.size && along(axis, size) <= now.size + layout::TOLERANCE);
    });
}

Size Node::measure(Constraint width, Constraint height) {
    const Room room{withOwnWish(*this, Axis::Horizontal, width), withOwnWish(*this, Axis::Vertical, height)};
    const auto known = std::ranges::find_if(measurements_, [&](const Measurement& old) { return old.answers(room); });
    if (known != measurements_.end()) {
        std::rotate(known, known + 1, measurements_.end());
        return measurements_.back().size;
    }

    const unsigned invalidationsBefore = invalidations_;
    const Measurement measurement = measureAfresh(room);
    if (invalidations_ == invalidationsBefore) {
        if (measurements_.size() == KEPT_MEASUREMENTS) measurements_.erase(measurements_.begin());
        measurements_.push_back(measurement);
    }
    return measurement.size;
}

Node::Measurement Node::measureAfresh(const Room& offered) {
    Measurement result{offered, offered, measurePadded(offered)};
    for (const Axis axis : AXES) {
        const double minimum = along(axis, layout_.minimum);
        if (offered.along(axis).isExact || along(axis, result.size) >= minimum) continue;
        result.taken.along(axis) = Constraint::exactly(minimum);
        result.size = measurePadded(result.taken);
    }
    return result;
}

Size Node::measurePadded(const Room& room) {
    if (room.width.isExact && room.height.isExact) return {room.width.size, room.height.size};

    const Room inner = inside(room, layout_.padding);
    Size size = measureContent(inner.width, inner.height);
    for (const Axis axis : AXES) {
        const double wrapped = std::min(along(axis, size) + along(axis, layout_.padding), along(axis, layout_.maximum));
        along(axis, size) = room.along(axis).isExact ? room.along(axis).size : wrapped;
    }
    return size;
}

/// The room that led to a size: that of the last measurement where it gave this size, and else the size itself.
Room Node::roomBehind(Size size) const {
    Room room{Constraint::exactly(size.width), Constraint::exactly(size.height)};
    if (measurements_.empty()) return room;
    const Measurement& last = measurements_.back();
    for (const Axis axis : AXES) {
        if (along(axis, last.size) == along(axis, size)) room.along(axis) = last.taken.along(axis);
    }
    return room;
}

void Node::arrange(const Rect& frame) {
    const Room room = inside(roomBehind(frame.size()), layout_.padding);
    const bool isReshaped = frame.size() != frame_.size() || room.width.isExact != arrangedRoom_.width.isExact ||
                            room.height.isExact != arrangedRoom_.height.isExact;
    if (std::exchange(frame_, frame) != frame) invalidatePaint();
    if (!needsLayout_ && !isReshaped) return;

    // Cleared first, so that a change made while the content is arranged is seen by the next pass.
    needsLayout_ = false;
    arrangedRoom_ = room;
    arrangeContent(bounds().inset(layout_.padding));
}

Point Node::toWindow(Point point) const {
    for (const Node* node = this; node; node = node->parent_) {
        point = point + node->frame_.origin();
    }
    return point;
}

void Node::invalidateLayout() {
    needsLayout_ = true;
    measurements_.clear();
    ++invalidations_;
    if (parent_) {
        parent_->childInvalidated(*this);
    } else if (stage_) {
        stage_->requestLayout();
    }
    invalidatePaint();
}

void Node::invalidatePaint() {
    if (stage_) stage_->requestPaint();
}

Size Node::measureContent(Constraint width, Constraint height) {
    const auto children = childrenInLayout(*this);
    Room room{width, height};
    for (const Axis axis : AXES) {
        if (room.along(axis).isExact) continue;
        layout::WrappedExtent extent(axis);
        for (const auto& child : children) {
            extent.include(*child, layout::measureChild(*child, room));
        }
        room.along(axis) = Constraint::exactly(extent.value());
    }
    return {room.width.size, room.height.size};
}

void Node::arrangeContent(const Rect& box) {
    for (const auto& child : childrenInLayout(*this)) {
        layout::placeChild(*child, box, layout_.childGravity);
    }
}

void Node::childInvalidated(Node& /*child*/) {
    invalidateLayout();
}

}  // namespace kovira
