#pragma once

#include "pages/album/FeedMiniListPage/post_tile.h"
#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// Where a post's record keeps its number in the order of choice; 0 while it is not chosen.
inline constexpr const char* SELECT_ORDER_KEY = "selectOrder";

/// A post of the picker, with its number once it is chosen. It is veiled while it cannot be.
class MemoryCell : public Row {
public:
    void build(Cell cell, double side);
    void setData(const Map& post, bool canSelectNew);

private:
    Image thumbnail_ = Image().fillParent().radius(TILE_RADIUS);
    /// Marks a post that can still be chosen.
    View ring_ = View().fillParent().round().border(1.5, WHITE);
    Label badge_ = Label().font(14).bold().color(BLACK).align(Center).fillParent().round().background(ACCENT);
    Label duration_ = durationLabel();
    View veil_ = View().fillParent().radius(TILE_RADIUS);
};

}  // namespace kovira::album::feedminilistpage
