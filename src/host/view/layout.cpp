#include "host/view/layout.h"

#include <algorithm>

namespace kovira::layout {
namespace {

Gravity flagsAlong(Axis axis, Gravity gravity) {
    const Gravity mask = axis == Axis::Horizontal ? Left | Right | CenterHorizontal : Top | Bottom | CenterVertical;
    return static_cast<Gravity>(gravity & mask);
}

}  // namespace

bool matchesParent(const Node& child, Axis axis) {
    return lengthAlong(axis, child.layout()) == MatchParent;
}

double limited(const Node& node, Axis axis, double length) {
    return std::max(along(axis, node.layout().minimum), std::min(length, along(axis, node.layout().maximum)));
}

Constraint offerTo(const Node& child, Axis axis, Constraint room) {
    const double inside = std::max(0.0, room.size - along(axis, child.layout().margins));
    if (room.isExact && matchesParent(child, axis)) return Constraint::exactly(limited(child, axis, inside));
    return Constraint::atMost(inside);
}

Size measureChild(Node& child, const Room& room) {
    return child.measure(offerTo(child, Axis::Horizontal, room.width), offerTo(child, Axis::Vertical, room.height));
}

double alignedOffset(Axis axis, Gravity gravity, double slack) {
    const Gravity flags = flagsAlong(axis, gravity);
    if (flags & Center) return slack / 2;
    return flags & (Right | Bottom) ? slack : 0;
}

double childOffset(const Node& child, Axis axis, double length, double room, Gravity fallback) {
    const LayoutParams& params = child.layout();
    const Gravity own = flagsAlong(axis, params.gravity);
    const Gravity gravity = own ? own : flagsAlong(axis, fallback);
    const double before = leading(axis, params.margins);
    const double after = along(axis, params.margins) - before;

    // A centred child shifts by its whole margin, unless the margins are what gave it its size.
    if ((gravity & Center) && !matchesParent(child, axis)) return (room - length) / 2 + before - after;
    return before + alignedOffset(axis, gravity, room - before - length - after);
}

void placeChild(Node& child, const Rect& box, Gravity fallback) {
    const Size size = measureChild(child, {Constraint::exactly(box.width), Constraint::exactly(box.height)});
    child.arrange({box.x + childOffset(child, Axis::Horizontal, size.width, box.width, fallback),
                   box.y + childOffset(child, Axis::Vertical, size.height, box.height, fallback), size.width,
                   size.height});
}

void WrappedExtent::include(const Node& child, Size size) {
    const double outer = along(axis_, size) + along(axis_, child.layout().margins);
    if (matchesParent(child, axis_)) {
        ofMatching_ = std::max(ofMatching_, outer);
    } else {
        ofOthers_ = std::max(ofOthers_.value_or(0), outer);
    }
}

}  // namespace kovira::layout
