/*
 * Draws one post of the picker from its record alone: the order number in the record and the
 * caller's `canSelectNew` decide between badge, ring and veil.
 */
#include "pages/album/FeedMiniListPage/MemorySelectFeed/memory_cell.h"

namespace kovira::album::feedminilistpage {

void MemoryCell::build(Cell cell, double side) {
    cell.add(ZStack{thumbnail_, ZStack{ring_, badge_}.size(24, 24).gravity(Right).margins(7, 7, 0, 0), duration_, veil_}
                 .size(side, side)
                 .padding(TILE_PADDING, TILE_PADDING, TILE_PADDING, TILE_PADDING));
}

// Cells are reused, so every part is set on each call. A chosen post stays selectable at the
// limit, so that it can still be given up.
void MemoryCell::setData(const Map& post, bool canSelectNew) {
    const std::int64_t order = post.integer(SELECT_ORDER_KEY);
    const bool isChosen = order > 0;
    const bool isSelectable = canSelectNew || isChosen;
    const bool isVideo = post.integer("type") == POST_TYPE_VIDEO;

    const std::string picture = post.text("imgSmall");
    thumbnail_.url(picture.empty() ? appImage("img_feed_miniLoading") : picture);
    duration_.text(Value(post.number("duration", 1)).toText() + "s").hidden(!isVideo);
    badge_.text(std::to_string(order)).hidden(!isChosen);
    ring_.hidden(isChosen || !isSelectable);
    // Three looks: a selectable video has no veil, a selectable post of another type a light one,
    // and a post that cannot be chosen a dark one.
    veil_.background(BLACK.withAlpha(isSelectable ? 0.2 : 0.6)).hidden(isSelectable && isVideo);
}

}  // namespace kovira::album::feedminilistpage
