/*
 * Hands the page's calls to the SVGA node that the media made, which does the stepping.
 */
#include "host/media/svga_view.h"

#include "host/media/media.h"
#include "host/media/svga_node.h"
#include "host/shell/context.h"

namespace kovira {

SvgaView::SvgaView(Context& context) : Styled(context.media().makeSvgaNode()) {}

SvgaView& SvgaView::animation(SvgaAnimation value) {
    player().setMovie(std::move(value));
    return *this;
}

// Has to follow `animation`: setting a movie stops the node, and without a movie it does not run.
SvgaView& SvgaView::start() {
    player().start();
    return *this;
}

SvgaView& SvgaView::stop() {
    player().stop();
    return *this;
}

SvgaNode& SvgaView::player() const {
    return static_cast<SvgaNode&>(node());
}

}  // namespace kovira
