#include "pages/album/FeedMiniListPage/MemoryVideoList/video_card_size.h"

#include <algorithm>
#include <cmath>

#include "host/shell/context.h"

namespace kovira::album::feedminilistpage {
namespace {

/// Height to width.
constexpr double CELL_ASPECT = 1.4666666666666666;
constexpr double DEFAULT_WIDTH = 300;
/// What a card leaves free of an upright screen's width.
constexpr double SIDE_ROOM = 25;

// On a wide screen, the card is fitted to the height that the title and the bottom margin leave.
constexpr double VERTICAL_ROOM = 150;
constexpr double MAX_HEIGHT = 500;

}  // namespace

double VideoCardSize::getCellHeight() const {
    return std::floor(cellWidth_ * CELL_ASPECT);
}

double VideoCardSize::widthOnThisScreen() const {
    const std::optional<Size> screen = context_.device().screenSize;
    if (!screen) return DEFAULT_WIDTH;
    if (isAndroidWideScreen()) return std::floor(std::min(screen->height - VERTICAL_ROOM, MAX_HEIGHT) / CELL_ASPECT);
    return std::floor(screen->width) - SIDE_ROOM;
}

}  // namespace kovira::album::feedminilistpage
