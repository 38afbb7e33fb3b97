#include "host/shell/node_roll.h"

#include <algorithm>
#include <utility>

#include "host/view/node.h"

namespace kovira {

void NodeRoll::enrol(Node& node) {
    nodes_.insert_or_assign(&node, node.weak_from_this());
    if (nodes_.size() < nextPruning_) return;

    // Waiting until the roll has doubled keeps the cost for each node constant.
    std::erase_if(nodes_, [](const auto& entry) { return entry.second.expired(); });
    nextPruning_ = std::max(FIRST_PRUNING, 2 * nodes_.size());
}

void NodeRoll::dropCallbacks() {
    for (const auto& entry : std::exchange(nodes_, {})) {
        if (const auto node = entry.second.lock()) node->dropCallbacks();
    }
}

}  // namespace kovira
