#include "host/view/touch_targets.h"

#include <algorithm>

#include "host/view/input_node.h"
#include "host/view/label_node.h"
#include "host/view/scrollable.h"

namespace kovira {
namespace {

/// A node under the finger, and where the finger is in it.
struct Hit {
    Node* node;
    Point point;
};

/// Topmost first: later children before earlier ones, and children before their parent.
void collectHits(Node& node, Point point, std::vector<Hit>& hits) {
    if (!node.isShown() || !node.handlers().enabled) return;
    const bool isInside = node.bounds().contains(point);
    if (!isInside && node.style().clipsChildren) return;

    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collectHits(**child, point - (*child)->frame().origin(), hits);
    }
    if (isInside) hits.push_back({&node, point});
}

TapTarget tapTargetOf(const Hit& hit) {
    Node& node = *hit.node;
    std::optional<std::size_t> span;
    if (node.content() == Node::Content::Label) span = static_cast<LabelNode&>(node).tappableSpanAt(hit.point);
    if (span || node.handlers().tap || node.content() == Node::Content::Input) return {node.shared_from_this(), span};
    return {};
}

}  // namespace

void TapTarget::tap() const {
    if (span) return node->runCallback(static_cast<LabelNode&>(*node).paragraph().spans[*span].onTap);
    if (node->content() == Node::Content::Input) node->runCallback([this] { static_cast<InputNode&>(*node).focus(); });
    node->runCallback(node->handlers().tap);
}

TouchTargets::TouchTargets(Node& root, Point point) {
    std::vector<Hit> hits;
    collectHits(root, point, hits);

    const Node* taker = nullptr;
    for (const Hit& hit : hits) {
        Node& node = *hit.node;
        if (taker && !node.contains(*taker)) continue;

        // A view that follows the finger itself keeps taps from the views around it.
        if (!tapTarget.node && !touchTarget) tapTarget = tapTargetOf(hit);
        if (!longPressTarget && node.handlers().longPress) longPressTarget = node.shared_from_this();
        if (!touchTarget && node.handlers().touch) touchTarget = node.shared_from_this();
        if (node.scrollable()) scrollers.push_back(node.shared_from_this());
        if (!taker && (tapTarget.node || longPressTarget || touchTarget)) taker = &node;
    }
}

std::shared_ptr<Node> TouchTargets::scrollerAlong(Axis axis) const {
    const auto found = std::ranges::find_if(
        scrollers, [axis](const auto& node) { return node->stage() && node->scrollable()->scrollsAlong(axis); });
    return found != scrollers.end() ? *found : nullptr;
}

}  // namespace kovira
