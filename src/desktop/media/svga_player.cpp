/*
 * Paints the node's current frame through `svga::paintFrame`, and draws nothing while its movie is
 * null or of another type.
 */
#include "desktop/media/svga_player.h"

#include "desktop/media/svga/painter.h"
#include "desktop/paint/qt_types.h"

namespace kovira::desktop {

void SvgaPlayer::paint(QPainter& painter, Size size) {
    if (const auto* decoded = dynamic_cast<const svga::Movie*>(movie())) {
        svga::paintFrame(painter, *decoded, frameIndex(), toQt(size));
    }
}

}  // namespace kovira::desktop
