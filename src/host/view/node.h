#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "host/view/style.h"

namespace kovira {

class Scrollable;
class Stage;

/// The room that a parent offers along one axis.
struct Constraint {
    static Constraint exactly(double size) { return {size, true}; }
    static Constraint atMost(double size) { return {size, false}; }
    static Constraint unbounded() { return {UNBOUNDED, false}; }

    bool operator==(const Constraint&) const = default;

    double size = UNBOUNDED;
    bool isExact = false;
};

/// The room along both axes.
struct Room {
    Constraint& along(Axis axis) { return axis == Axis::Horizontal ? width : height; }
    const Constraint& along(Axis axis) const { return axis == Axis::Horizontal ? width : height; }

    Constraint width;
    Constraint height;
};

/// The host's side of a view: one element of a window's tree. Always made with `std::make_shared`.
///
/// Layout has two passes. `measure` asks how large a node would be in some room, and `arrange` gives it its frame. Both
/// remember their answers until `invalidateLayout`. This class lays its children over each other, as a `ZStack`.
class Node : public std::enable_shared_from_this<Node> {
public:
    /// What the painter draws between the background and the children.
    enum class Content { None, Label, Image, Input, Native };

    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    virtual Content content() const { return Content::None; }
    virtual Scrollable* scrollable() { return nullptr; }

    const LayoutParams& layout() const { return layout_; }
    const Style& style() const { return style_; }
    const Handlers& handlers() const { return handlers_; }
    LayoutParams& changeLayout();
    Style& changeStyle();
    Handlers& changeHandlers() { return handlers_; }
    /// Neither hidden nor gone, whatever its ancestors are.
    bool isShown() const { return !style_.hidden && !layout_.gone; }

    Node* parent() const { return parent_; }
    /// Bottom first.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// A child of this node stays as it is, and another's moves here. Throws `std::invalid_argument` for this node
    /// itself or one of its ancestors.
    void addChild(std::shared_ptr<Node> child);
    void insertChild(std::size_t position, std::shared_ptr<Node> child);
    void removeFromParent();
    /// Whether `other` is this node or lies below it.
    bool contains(const Node& other) const;

    /// None outside a window.
    Stage* stage() const { return stage_; }
    /// Puts a root, with all below it, on a stage, or takes it off.
    void setStage(Stage* stage);
    /// Drops every callback that this node holds, which breaks the cycles that run through them.
    virtual void dropCallbacks();
    /// Runs a page's callback, if there is one. It is a copy, so it may replace itself or remove this node.
    void runCallback(std::function<void()> callback);

    /// The size without margins, given the room without margins. An exact constraint wins over the node's own wish.
    /// What cannot shrink comes out larger than a room that is only a bound.
    Size measure(Constraint width, Constraint height);
    /// `frame` is in the parent's coordinates.
    void arrange(const Rect& frame);
    const Rect& frame() const { return frame_; }
    Rect bounds() const { return {0, 0, frame_.width, frame_.height}; }
    Point toWindow(Point point) const;
    bool needsLayout() const { return needsLayout_; }
    void invalidateLayout();
    void invalidatePaint();

protected:
    /// The size of what the node holds, given the room inside its padding.
    virtual Size measureContent(Constraint width, Constraint height);
    /// Places what the node holds in the box inside its padding.
    virtual void arrangeContent(const Rect& box);
    /// The room that the content is being arranged in: the box's own, or the bound in which the node wrapped it.
    const Room& arrangedRoom() const { return arrangedRoom_; }
    /// A child has come or gone, or its layout has become invalid. Unless overridden, so has this node's.
    virtual void childInvalidated(Node& child);
    virtual void enteredStage() {}
    /// Called while `stage` still answers.
    virtual void leavingStage() {}

private:
    struct Measurement {
        bool answers(const Room& question) const;

        Room offered;
        /// As offered, but exact where the node's minimum was more than its content asked for.
        Room taken;
        Size size;
    };

    void unlink();
    Measurement measureAfresh(const Room& offered);
    Size measurePadded(const Room& room);
    Room roomBehind(Size size) const;

    LayoutParams layout_;
    Style style_;
    Handlers handlers_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Rect frame_;
    /// The one last asked for comes last.
    std::vector<Measurement> measurements_;
    Room arrangedRoom_;
    /// Tells a measurement that was overtaken by a change while it was being made.
    unsigned invalidations_ = 0;
    bool needsLayout_ = true;
};

}  // namespace kovira
