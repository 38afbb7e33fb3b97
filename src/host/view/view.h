#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "host/view/style.h"

namespace kovira {

class Node;

/// The tap handler of a view that only keeps taps from what lies beneath it, by which a tap on it is told from a tap on
/// a control.
inline void keepTapFromBeneath() {}

/// A cheap shared handle on a view: its copies are the same view. A view outside a window can still be changed.
class ViewHandle {
public:
    // There are no move operations, so that no handle is ever left without its view.
    ViewHandle(const ViewHandle&) = default;
    ViewHandle& operator=(const ViewHandle&) = default;

    /// As last laid out: 0 by 0 before the first layout.
    Size laidOutSize() const;
    /// Converts a point of this view's own into the coordinates of its window.
    Point toWindow(Point point = {}) const;
    bool isHidden() const;
    bool isGone() const;
    bool isEnabled() const;
    bool hasParent() const;
    void removeFromParent();

    /// The host's side of the view. Pages have no use for it.
    Node& node() const { return *node_; }
    bool operator==(const ViewHandle&) const = default;

protected:
    explicit ViewHandle(std::shared_ptr<Node> node);
    ~ViewHandle();

    LayoutParams& changeLayout();
    Style& changeStyle();
    Handlers& changeHandlers();

private:
    std::shared_ptr<Node> node_;
};

/// The setters that every view has. Each returns the view, so that a screen is one nested expression.
///
/// A view put together from others derives from this too, and hands its root to the constructor.
template <class Self>
class Styled : public ViewHandle {
public:
    // Size and place. Sides always come clockwise: top, right, bottom, left.
    Self& width(Length value) { return set(changeLayout().width, value); }
    Self& height(Length value) { return set(changeLayout().height, value); }
    Self& size(Length across, Length down) { return width(across), height(down); }
    Self& fillParent() { return size(MatchParent, MatchParent); }
    Self& minWidth(double points) { return set(changeLayout().minimum.width, points); }
    Self& maxWidth(double points) { return set(changeLayout().maximum.width, points); }
    Self& minHeight(double points) { return set(changeLayout().minimum.height, points); }
    Self& maxHeight(double points) { return set(changeLayout().maximum.height, points); }
    Self& margins(double top, double right, double bottom, double left) {
        return set(changeLayout().margins, Insets{top, right, bottom, left});
    }
    Self& marginTop(double points) { return set(changeLayout().margins.top, points); }
    Self& marginRight(double points) { return set(changeLayout().margins.right, points); }
    Self& marginBottom(double points) { return set(changeLayout().margins.bottom, points); }
    Self& marginLeft(double points) { return set(changeLayout().margins.left, points); }
    Self& marginSides(double points) { return marginLeft(points), marginRight(points); }
    /// The inner spacing.
    Self& padding(double top, double right, double bottom, double left) {
        return set(changeLayout().padding, Insets{top, right, bottom, left});
    }
    Self& gravity(Gravity value) { return set(changeLayout().gravity, value); }
    /// In a linear layout, this view's share of the room that the others leave.
    Self& weight(double share) { return set(changeLayout().weight, share); }
    /// In a linear layout that is short of room, a higher priority is served first. The default is 0.
    Self& priority(int rank) { return set(changeLayout().priority, rank); }

    // Looks.
    Self& background(Color color) { return set(changeStyle().background, color); }
    Self& gradient(Color from, Color to, Direction direction) {
        return set(changeStyle().gradient, Gradient{from, to, direction});
    }
    Self& noGradient() { return set(changeStyle().gradient, std::nullopt); }
    /// Rounds the view's own background, border and picture; its children too if it `clips`.
    Self& radius(double points) { return corners({points, points, points, points}); }
    Self& topRadius(double points) { return corners({.topLeft = points, .topRight = points}); }
    Self& corners(Corners radii) { return set(changeStyle().corners, radii); }
    /// A circle, or a capsule if the sides differ.
    Self& round() { return radius(UNBOUNDED); }
    /// Drawn inside the view's edge, over its content.
    Self& border(double points, Color color) {
        return set(changeStyle().borderWidth, points), set(changeStyle().borderColor, color);
    }
    Self& opacity(double value) { return set(changeStyle().opacity, value); }
    Self& rotation(double degrees) { return set(changeStyle().rotation, degrees); }
    Self& clips(bool value = true) { return set(changeStyle().clipsChildren, value); }
    /// Not shown, but keeps its space.
    Self& hidden(bool value = true) { return set(changeStyle().hidden, value); }
    /// Not shown, and takes no space.
    Self& gone(bool value = true) { return set(changeLayout().gone, value); }

    // Touch. A handler replaces the one before it.
    Self& enabled(bool value) { return set(changeHandlers().enabled, value); }
    Self& onTap(std::function<void()> handler) { return set(changeHandlers().tap, std::move(handler)); }
    Self& onLongPress(std::function<void()> handler) { return set(changeHandlers().longPress, std::move(handler)); }
    Self& onTouch(std::function<void(Touch)> handler) { return set(changeHandlers().touch, std::move(handler)); }
    /// Keeps taps from reaching what lies beneath.
    Self& swallowTaps() { return onTap(keepTapFromBeneath); }

protected:
    explicit Styled(std::shared_ptr<Node> node) : ViewHandle(std::move(node)) {}
    explicit Styled(const ViewHandle& root) : ViewHandle(root) {}

    Self& self() { return static_cast<Self&>(*this); }

private:
    template <class Field, class Argument>
    Self& set(Field& field, Argument&& value) {
        field = std::forward<Argument>(value);
        return self();
    }
};

/// Any view. Made from nothing, it is an empty one: a divider, a dot, a gap.
class View : public Styled<View> {
public:
    View();
    View(const ViewHandle& any) : Styled(any) {}
};

}  // namespace kovira
