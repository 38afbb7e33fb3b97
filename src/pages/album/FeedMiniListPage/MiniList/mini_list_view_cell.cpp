/*
 * Builds the strip at the top of the album: a heading with a link to all memories, a sideways list
 * of cards, and the heading of the posts below. The cell keeps no data of its own. Its list asks
 * the memory model for counts and cards, so setData() only has to switch the link and reload.
 */
#include "pages/album/FeedMiniListPage/MiniList/mini_list_view_cell.h"

#include "pages/album/FeedMiniListPage/MiniList/album_data_model.h"
#include "pages/album/FeedMiniListPage/MiniList/memory_cards.h"
#include "pages/common/page_frame.h"

namespace kovira::album::feedminilistpage {
namespace {

constexpr const char* CREATE_CELL = "cCreateCell";
constexpr const char* VIDEO_CELL = "cVideoCell";

// The two headings share what the cards leave, so the three parts add up to STRIP_HEIGHT exactly.
constexpr double HEADER_HEIGHT = (STRIP_HEIGHT - CARD_SLOT.height) / 2;

Label createTitleLabel(std::string_view title) {
    return Label(title).font(TITLE).height(HEADER_HEIGHT).marginLeft(CARD_MARGIN);
}

}  // namespace

void MiniListViewCell::build(Cell cell, double screenWidth) {
    // The row spans the screen on iOS and is inset within, while on Android the row itself is narrower.
    const bool isIOS = context_.isIOS();
    // The upper heading gets the inset from the stack around it, the lower one adds it to its own
    // margin. Both therefore start at inset + CARD_MARGIN.
    const double inset = isIOS ? CARD_MARGIN : 0;
    initListView();
    cell.add(
        VStack{ZStack{createTitleLabel("Kovira回忆"), createAllMemoryLayout().gravity(Right).marginRight(2 * inset)}
                   .width(MatchParent)
                   .marginSides(inset),
               collectionView_.size(MatchParent, CARD_SLOT.height).padding(0, inset, 0, inset),
               createTitleLabel("相册").marginLeft(inset + CARD_MARGIN)}
            .size(isIOS ? screenWidth : screenWidth - 20, STRIP_HEIGHT)
            .gravity(CenterHorizontal));
}

void MiniListViewCell::setData() {
    // The link appears only when the model has more memories than the strip shows.
    allMemoryLayout_.gone(!memories_.hasMore());
    collectionView_.reload();
}

void MiniListViewCell::initListView() {
    // The create card is recognised by its row, and memoryAt() is called only for the other rows.
    // selectCard() keeps to the same split.
    collectionView_.layout(columnsLayout(context_, 1))
        .axis(Axis::Horizontal)
        .clips(false)
        .rowCount([this] { return memories_.cardCount(); })
        .cellSize([](int) { return CARD_SLOT; })
        .reuseId([this](int row) { return memories_.isCreateCard(row) ? CREATE_CELL : VIDEO_CELL; })
        .cell<MiniListCreateVideoCell>(CREATE_CELL, [](MiniListCreateVideoCell&, int) {})
        .cell<MiniListVideoCell>(VIDEO_CELL,
                                 [this](MiniListVideoCell& cell, int row) { cell.setData(memories_.memoryAt(row)); })
        .onSelect([this](int row) { selectCard(row); });
}

View MiniListViewCell::createAllMemoryLayout() {
    // The layout is a member so that setData() can hide it after it has been built.
    return allMemoryLayout_
        .add(Label("全部回忆").font(14).color(TEXT_SECONDARY),
             Image(hostImage("/s1/u/ffdjfcjaj/icon_memory_arrow@3x.png")).size(12, 12).marginSides(2))
        .alignChildren(CenterVertical)
        .height(HEADER_HEIGHT)
        .onTap([this] { context_.navigator().open({"MemoryVideoList"}); });
}

void MiniListViewCell::selectCard(int row) {
    if (!memories_.isCreateCard(row)) return context_.navigator().open({"MemoryVideoPlay", memories_.memoryAt(row)});
    context_.track("create_memory_enter_click");
    // The friends travel under the key `friends`, which selectFriendInput() in the bundle reads.
    context_.navigator().open({"MemoryCreateSelectFriend", {{"friends", memories_.friends()}}});
}

}  // namespace kovira::album::feedminilistpage
