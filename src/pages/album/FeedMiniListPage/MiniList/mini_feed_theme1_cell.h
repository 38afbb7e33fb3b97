#pragma once

#include "pages/album/FeedMiniListPage/post_tile.h"
#include "pages/common/app_images.h"
#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// A post of the album: its small picture, a lock unless it is public, and a video's length.
class MiniFeedTheme1Cell : public Row {
public:
    explicit MiniFeedTheme1Cell(Context& context) : context_(context) {}

    void build(Cell cell, double side);
    void setData(const Map& row);

private:
    Context& context_;
    Image picture_ = Image().fillParent().radius(TILE_RADIUS);
    Image lock_ = Image(lockIcon()).size(17, 17);
    Label duration_ = durationLabel();
};

}  // namespace kovira::album::feedminilistpage
