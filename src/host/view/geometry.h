#pragma once

#include <algorithm>
#include <cstdint>

namespace kovira {

// Everything is measured in points, with y growing downwards.

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    /// What a box centred between the ends keeps from each, to stay clear of the bars at both.
    double centredClearance() const { return std::max(top, bottom); }
    bool operator==(const Insets&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point origin() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }

    Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    Rect inset(const Insets& by) const {
        return {x + by.left, y + by.top, std::max(0.0, width - by.horizontal()), std::max(0.0, height - by.vertical())};
    }
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
    bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal, Vertical };

/// Where a view stands in the room that its parent gives it. One flag of each axis combines with `|`.
enum Gravity : std::uint8_t {
    Left = 1,
    Right = 2,
    CenterHorizontal = 4,
    Top = 8,
    Bottom = 16,
    CenterVertical = 32,
    Center = CenterHorizontal | CenterVertical,
};

constexpr Gravity operator|(Gravity a, Gravity b) {
    return static_cast<Gravity>(static_cast<int>(a) | static_cast<int>(b));
}

/// A width or a height as a view asks for it: a number of points, `MatchParent` or `WrapContent`.
struct Length {
    enum class Kind { Points, Parent, Content };

    constexpr Length(double value) : kind(Kind::Points), points(value > 0 ? value : 0) {}
    constexpr explicit Length(Kind value) : kind(value) {}
    bool operator==(const Length&) const = default;

    Kind kind;
    double points = 0;
};

inline constexpr Length MatchParent{Length::Kind::Parent};
inline constexpr Length WrapContent{Length::Kind::Content};

}  // namespace kovira
