/*
 * Builds the square tile with an equal inset on all four sides, and the rounded picture that fills
 * the rest.
 */
#include "pages/profile/post_image.h"

#include "pages/common/app_images.h"

namespace kovira::profile {

ZStack tileRoot(double side) {
    return ZStack().size(side, side).padding(TILE_INSET, TILE_INSET, TILE_INSET, TILE_INSET);
}

Image postImage(const Context& context) {
    return Image().placeholder(loadingPlaceholder(context)).fillParent().radius(TILE_RADIUS);
}

}  // namespace kovira::profile
