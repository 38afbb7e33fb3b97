/*
 * Draws a post in the album's grid from a row record, with its length if it is a video and a lock
 * if the user has limited who sees it.
 */
#include "pages/album/FeedMiniListPage/MiniList/mini_feed_theme1_cell.h"

#include <cmath>

#include "pages/common/app_images.h"

namespace kovira::album::feedminilistpage {
namespace {

/// The widest audience of a post that is not public.
constexpr int VISIBLE_ALL_FRIENDS = 3;

}  // namespace

void MiniFeedTheme1Cell::build(Cell cell, double side) {
    cell.add(ZStack{picture_.placeholder(loadingPlaceholder(context_)), lock_.margins(7, 0, 0, 7), duration_}
                 .size(side, side)
                 .padding(TILE_PADDING, TILE_PADDING, TILE_PADDING, TILE_PADDING));
}

void MiniFeedTheme1Cell::setData(const Map& row) {
    const Map post = row.map("source");
    const double seconds = post.number("duration", 1);
    // A video under a second reads as one: 0.4 shows as 1.
    duration_.text(Value(std::floor(seconds) == 0 ? 1 : seconds).toText() + "s")
        .gone(std::floor(post.number("type")) != POST_TYPE_VIDEO);

    // This "source" is a number within the post, not the row's "source" that holds the post.
    picture_.url(post.number("source") == 0 ? post.text("imgSmall") : "");

    const double visible = post.number("visible");
    // Only the user's own posts can show the lock: a "visible" of 1 to 3 does, 0 or 4 does not.
    const bool isLocked = post.text("relation") == "self" && visible > 0 && visible <= VISIBLE_ALL_FRIENDS;
    lock_.gone(!isLocked);
}

}  // namespace kovira::album::feedminilistpage
