#pragma once

#include "host/view/node.h"

namespace kovira {

/// How many views show with that background.
inline int countFilled(const Node& node, Color color) {
    if (node.style().hidden) return 0;
    int count = node.style().background == color ? 1 : 0;
    for (const auto& child : node.children()) {
        count += countFilled(*child, color);
    }
    return count;
}

}  // namespace kovira
