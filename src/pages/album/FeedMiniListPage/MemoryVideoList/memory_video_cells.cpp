/*
 * Builds the two kinds of row in the memory list: a cover with a share icon, and a notice for when
 * there are no memories. Covers take their size from the shared `VideoCardSize` each time they are
 * filled, so a reload after a change of screen is enough to resize them.
 */
#include "pages/album/FeedMiniListPage/MemoryVideoList/memory_video_cells.h"

#include "pages/album/FeedMiniListPage/MemoryVideoList/video_card_size.h"
#include "pages/album/FeedMiniListPage/no_data_view.h"
#include "pages/common/page_frame.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr double SHARE_SIDE = 25;
constexpr double DEFAULT_SCREEN_HEIGHT = 758;

}  // namespace

void MemoryVideoCell::build(Cell cell) {
    // The negative margin lifts the icon onto the cover above it in the column.
    cell.add(VStack{cover_.margins(7, 0, 8, 0), share_.size(SHARE_SIDE, SHARE_SIDE).marginTop(-50)}
                 .alignChildren(CenterHorizontal)
                 .width(MatchParent));
}

void MemoryVideoCell::setData(const Map& memory) {
    const auto& card = context_.instance<VideoCardSize>();
    cover_.size(card.getCellWidth(), card.getCellHeight()).url(memory.text("cover_url"));
    // The column centres its children, so the margin is worked out from half the card's width: a
    // width of 350 gives 175 - 25 - 12 = 138. The handler keeps its own memory, and is set again
    // on each fill because the cell is reused.
    share_.marginLeft(card.getCellWidth() / 2 - SHARE_SIDE - 12).onTap([this, memory] {
        context_.navigator().open({"MemoryVideoShare", memory});
    });
}

void MemoryVideoEmptyCell::build(Cell cell) {
    // With a screen height of 758 and the smaller deduction, the row is 656 high and its top
    // padding is 656 / 2 - 102 = 226.
    const double height = context_.device().screenHeight(DEFAULT_SCREEN_HEIGHT) - (isIPhoneX(context_) ? 140 : 102);
    cell.add(noDataView(hostImage("/s1/u/cfcjefjej/img_feed_nodata@3x.png"), "暂无回忆", "快去生成回忆分享给朋友吧")
                 .size(MatchParent, height)
                 .padding(height / 2 - 102, 0, 0, 0));
}

}  // namespace kovira::album::feedminilistpage
