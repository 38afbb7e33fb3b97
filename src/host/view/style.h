#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "host/view/color.h"
#include "host/view/geometry.h"

namespace kovira {

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

/// What decides a view's size and place.
struct LayoutParams {
    Length width = WrapContent;
    Length height = WrapContent;
    Size minimum;
    Size maximum{UNBOUNDED, UNBOUNDED};
    Insets margins;
    Insets padding;
    /// An axis without a flag follows the parent's `alignChildren`, and else is top or left.
    Gravity gravity{};
    double weight = 0;
    int priority = 0;
    bool gone = false;
    /// For the children that name none.
    Gravity childGravity{};
    /// Between the children of a linear layout.
    double spacing = 0;
    /// In a linear layout short of room, children of one priority give way from the longest down, not the last first.
    bool longestGivesFirst = false;
};

struct Corners {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    bool operator==(const Corners&) const = default;
};

enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

struct Gradient {
    Color from;
    Color to;
    Direction direction = Direction::TopToBottom;
};

/// What decides a view's looks, and moves nothing.
struct Style {
    Color background = CLEAR;
    std::optional<Gradient> gradient;
    Corners corners;
    double borderWidth = 0;
    Color borderColor = CLEAR;
    double opacity = 1;
    /// Degrees, clockwise about the centre.
    double rotation = 0;
    bool clipsChildren = false;
    bool hidden = false;
};

struct Touch {
    enum class Phase { Begin, Move, End, Cancel };

    Phase phase = Phase::Begin;
    /// In the coordinates of the view's window.
    Point position;
};

struct Handlers {
    std::function<void()> tap;
    std::function<void()> longPress;
    std::function<void(Touch)> touch;
    bool enabled = true;
};

}  // namespace kovira
