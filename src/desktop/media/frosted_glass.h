/*
 * Keeps the blurred image between paints, beside the inputs that tell whether it still fits.
 */
#pragma once

#include <QImage>
#include <memory>

#include "desktop/paint/self_painting.h"
#include "host/media/glass_node.h"

namespace kovira::desktop {

class FrostedGlass final : public GlassNode, public SelfPainting {
public:
    using GlassNode::GlassNode;

    void paint(QPainter& painter, Size size) override;

private:
    /// What `blurred_` was made from.
    struct Recipe {
        bool operator==(const Recipe&) const = default;

        // Compared by address; holding it keeps another picture from taking that address.
        std::shared_ptr<const Picture> picture;
        Size size;
        double radius = 0;
    };

    Recipe recipe_;
    QImage blurred_;
};

}  // namespace kovira::desktop
