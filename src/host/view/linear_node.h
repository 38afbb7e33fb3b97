#pragma once

#include "host/view/node.h"

namespace kovira {

/// Lays its children one after another along an axis: the node of an `HStack` or a `VStack`.
class LinearNode final : public Node {
public:
    explicit LinearNode(Axis axis) : axis_(axis) {}

protected:
    Size measureContent(Constraint width, Constraint height) override;
    void arrangeContent(const Rect& box) override;

private:
    Axis axis_;
};

}  // namespace kovira
