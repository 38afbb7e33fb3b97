/*
 * Adds desktop painting to `SvgaNode`, which supplies the movie and the frame index.
 */
#pragma once

#include "desktop/paint/self_painting.h"
#include "host/media/svga_node.h"

namespace kovira::desktop {

class SvgaPlayer final : public SvgaNode, public SelfPainting {
public:
    void paint(QPainter& painter, Size size) override;
};

}  // namespace kovira::desktop
