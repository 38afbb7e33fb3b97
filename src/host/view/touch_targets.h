#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "host/view/geometry.h"

namespace kovira {

class Node;

/// What a tap acts on: a node, or one span of a label.
struct TapTarget {
    /// Runs the handler, and gives an input the focus.
    void tap() const;
    bool operator==(const TapTarget&) const = default;

    std::shared_ptr<Node> node;
    std::optional<std::size_t> span;
};

/// Who would get each kind of touch at a point.
///
/// The topmost view there with a handler of any kind takes the touch. What it has no use for goes to the views around
/// it, never to those that it merely covers.
struct TouchTargets {
    /// The point is in the root's coordinates.
    TouchTargets(Node& root, Point point);

    std::shared_ptr<Node> scrollerAlong(Axis axis) const;

    TapTarget tapTarget;
    std::shared_ptr<Node> longPressTarget;
    std::shared_ptr<Node> touchTarget;
    /// Innermost first.
    std::vector<std::shared_ptr<Node>> scrollers;
};

}  // namespace kovira
