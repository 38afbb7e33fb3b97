#pragma once

#include "host/media/svga_parser.h"
#include "host/view/view.h"

namespace kovira {

class SvgaNode;

/// Plays an SVGA animation, whole and centred in its box, on a transparent ground.
class SvgaView : public Styled<SvgaView> {
public:
    explicit SvgaView(Context& context);

    /// Stops, and shows the animation's first frame.
    SvgaView& animation(SvgaAnimation value);
    /// Plays from the first frame, and loops until it is stopped.
    SvgaView& start();
    /// Holds the frame that shows.
    SvgaView& stop();

private:
    SvgaNode& player() const;
};

}  // namespace kovira
