#pragma once

#include <concepts>
#include <initializer_list>
#include <optional>

#include "host/view/view.h"

namespace kovira {

/// What the three stacks share, apart from their type.
class StackHandle {
protected:
    static std::shared_ptr<Node> makeNode(std::optional<Axis> axis, std::initializer_list<View> children);
    static void append(Node& stack, const ViewHandle& child);
    static void prepend(Node& stack, const ViewHandle& child);
    static void clear(Node& stack);
    static void setSpacing(Node& stack, double points);
    static void setChildGravity(Node& stack, Gravity gravity);
    static void setLongestGivesFirst(Node& stack);
};

/// A view with children.
template <class Self>
class Stack : public Styled<Self>, private StackHandle {
public:
    /// Adds after, and so on top of, the other children. A child of this stack stays as it is; another's moves here.
    Self& add(const std::derived_from<ViewHandle> auto&... children) {
        (append(this->node(), children), ...);
        return this->self();
    }
    /// Adds before, and so behind, the other children.
    Self& addBehind(const ViewHandle& child) { return prepend(this->node(), child), this->self(); }
    Self& removeAll() { return clear(this->node()), this->self(); }
    /// The gravity of the children that name none. Along a linear stack, it places the children as a group.
    Self& alignChildren(Gravity gravity) { return setChildGravity(this->node(), gravity), this->self(); }
    /// Along a linear stack, the gap between neighbours.
    Self& spacing(double points) { return setSpacing(this->node(), points), this->self(); }
    /// Along a linear stack that is short of room, children of the same priority give way from the longest down, so
    /// that a short one keeps its whole length beside a long one, which is cut. Otherwise the last gives first.
    Self& longestGivesFirst() { return setLongestGivesFirst(this->node()), this->self(); }

protected:
    Stack(std::optional<Axis> axis, std::initializer_list<View> children) : Styled<Self>(makeNode(axis, children)) {}
    explicit Stack(std::shared_ptr<Node> node) : Styled<Self>(std::move(node)) {}
};

/// Children on top of each other, the later above, each placed by its own gravity and margins.
class ZStack : public Stack<ZStack> {
public:
    ZStack() : Stack(std::nullopt, {}) {}
    ZStack(std::initializer_list<View> children) : Stack(std::nullopt, children) {}
};

/// Children from left to right.
class HStack : public Stack<HStack> {
public:
    HStack() : Stack(Axis::Horizontal, {}) {}
    HStack(std::initializer_list<View> children) : Stack(Axis::Horizontal, children) {}
};

/// Children from top to bottom.
class VStack : public Stack<VStack> {
public:
    VStack() : Stack(Axis::Vertical, {}) {}
    VStack(std::initializer_list<View> children) : Stack(Axis::Vertical, children) {}
};

}  // namespace kovira
