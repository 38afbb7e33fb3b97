#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace kovira {

class Node;

/// The living nodes that have ever been in one window. It keeps none of them alive.
class NodeRoll {
public:
    void enrol(Node& node);
    /// Has each of them drop its callbacks, and forgets them.
    void dropCallbacks();

private:
    static constexpr std::size_t FIRST_PRUNING = 256;

    std::unordered_map<const Node*, std::weak_ptr<Node>> nodes_;
    std::size_t nextPruning_ = FIRST_PRUNING;
};

}  // namespace kovira
