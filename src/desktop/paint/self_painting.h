#pragma once

#include "host/view/node.h"

class QPainter;

namespace kovira::desktop {

/// What a node whose content is `Node::Content::Native` also derives from: it paints for itself.
class SelfPainting {
public:
    virtual ~SelfPainting() = default;

    /// The painter's origin is the node's, and it is clipped to the node's rounded box.
    virtual void paint(QPainter& painter, Size size) = 0;
};

}  // namespace kovira::desktop
