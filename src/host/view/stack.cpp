#include "host/view/stack.h"

#include "host/view/linear_node.h"

namespace kovira {

std::shared_ptr<Node> StackHandle::makeNode(std::optional<Axis> axis, std::initializer_list<View> children) {
    std::shared_ptr<Node> stack = axis ? std::make_shared<LinearNode>(*axis) : std::make_shared<Node>();
    for (const View& child : children) {
        append(*stack, child);
    }
    return stack;
}

void StackHandle::append(Node& stack, const ViewHandle& child) {
    stack.addChild(child.node().shared_from_this());
}

void StackHandle::prepend(Node& stack, const ViewHandle& child) {
    stack.insertChild(0, child.node().shared_from_this());
}

void StackHandle::clear(Node& stack) {
    for (const auto& child : std::vector(stack.children())) {
        child->removeFromParent();
    }
}

void StackHandle::setSpacing(Node& stack, double points) {
    stack.changeLayout().spacing = points;
}

void StackHandle::setLongestGivesFirst(Node& stack) {
    stack.changeLayout().longestGivesFirst = true;
}

void StackHandle::setChildGravity(Node& stack, Gravity gravity) {
    stack.changeLayout().childGravity = gravity;
}

}  // namespace kovira
