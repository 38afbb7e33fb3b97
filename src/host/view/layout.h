#pragma once

#include "host/view/node.h"

/// The steps that every parent takes with a child, whatever its own way of sharing out room.
namespace kovira::layout {

/// Lengths that differ by less are the same: what is left of adding margins and taking them off again.
inline constexpr double TOLERANCE = 1e-6;

/// Width comes first, since heights follow from widths.
inline constexpr Axis AXES[] = {Axis::Horizontal, Axis::Vertical};

constexpr Axis across(Axis axis) {
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

inline double& along(Axis axis, Size& size) {
    return axis == Axis::Horizontal ? size.width : size.height;
}
inline double along(Axis axis, const Size& size) {
    return axis == Axis::Horizontal ? size.width : size.height;
}
inline double along(Axis axis, Point point) {
    return axis == Axis::Horizontal ? point.x : point.y;
}
/// Both sides together.
inline double along(Axis axis, const Insets& insets) {
    return axis == Axis::Horizontal ? insets.horizontal() : insets.vertical();
}
inline Length lengthAlong(Axis axis, const LayoutParams& params) {
    return axis == Axis::Horizontal ? params.width : params.height;
}
inline double leading(Axis axis, const Insets& insets) {
    return axis == Axis::Horizontal ? insets.left : insets.top;
}

bool matchesParent(const Node& child, Axis axis);

/// A length held to a node's minimum and maximum. The minimum wins.
double limited(const Node& node, Axis axis, double length);

/// What a child is offered of its parent's room, once its margins are off: all of an exact room if it matches its
/// parent, and otherwise a bound.
Constraint offerTo(const Node& child, Axis axis, Constraint room);

/// A child's size, without its margins, in its parent's room.
Size measureChild(Node& child, const Room& room);

/// How far from the start of a room something stands that leaves `slack` of it free.
double alignedOffset(Axis axis, Gravity gravity, double slack);

/// Where a child of that length starts in a room, by its margins and its gravity, or else the `fallback`.
double childOffset(const Node& child, Axis axis, double length, double room, Gravity fallback);

/// Measures a child in a box of its parent's, and arranges it there by its margins and gravity.
void placeChild(Node& child, const Rect& box, Gravity fallback = {});

/// The extent of a parent that wraps children lying side by side across an axis, or on top of each other. Those that
/// match the parent have a say only if there are no others.
class WrappedExtent {
public:
    explicit WrappedExtent(Axis axis) : axis_(axis) {}

    void include(const Node& child, Size size);
    double value() const { return ofOthers_.value_or(ofMatching_); }

private:
    Axis axis_;
    double ofMatching_ = 0;
    std::optional<double> ofOthers_;
};

}  // namespace kovira::layout
