/*
 * Fills the grid's tiles, which all start from the square of `tileRoot`. Photo and video tiles
 * stack their layers once in the constructor; `setData` then only changes the picture and hides or
 * shows the shade and the lock together.
 */
#include "pages/profile/profile/cell/feed_cells.h"

#include "pages/profile/post_image.h"

namespace kovira::profile::profile {

FeedImageCell::FeedImageCell(Context& context, const std::optional<View>& mark)
    : root_(tileRoot(context.instance<ProfileHelper>().grid.itemWidth())), imageView_(postImage(context)) {
    // The order of adding sets the layers: picture, shade, optional mark, lock.
    root_.add(imageView_, maskView_.fillParent().background(BLACK.withAlpha(0.2)).radius(TILE_RADIUS));
    if (mark) root_.add(*mark);
    root_.add(visibleImageView_.size(17, 17).margins(8, 0, 0, 8));
}

void FeedImageCell::setData(const Map& post) {
    // Another user's post never gets the lock, whatever its `visible` holds.
    const bool isLocked =
        post.text("relation") == RELATION_SELF && post.integer("visible") != static_cast<int>(Audience::School);
    imageView_.url(post.text("imgSmall"));
    maskView_.hidden(!isLocked);
    visibleImageView_.hidden(!isLocked);
}

FeedVideoCell::FeedVideoCell(Context& context)
    : FeedImageCell(context, Image(hostImage("/s1/u/gddcdggeg/ic_profile_video.png")).size(25, 35).gravity(Center)) {}

FeedGlassEffectCell::FeedGlassEffectCell(Context& context)
    : helper_(context.instance<ProfileHelper>()),
      root_(tileRoot(helper_.grid.itemWidth())),
      glassEffectView_(context) {}

void FeedGlassEffectCell::build(Cell cell) {
    cell.add(root_.add(
        glassEffectView_.radius(35).fillParent().corners({TILE_RADIUS, TILE_RADIUS, TILE_RADIUS, TILE_RADIUS})));
}

void FeedGlassEffectCell::setData(const Map& post, bool opensLine) {
    // The 0 matters when a tile is filled again: one that opened a line before must lose its
    // indent.
    root_.marginLeft(opensLine ? helper_.grid.monthCellWidth / 2 : 0);
    glassEffectView_.image(post.text("imgSmall"));
}

}  // namespace kovira::profile::profile
