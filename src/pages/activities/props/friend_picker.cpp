/*
 * Lists the friends on whom a prop can be cast, and supplies the empty state and invite button for
 * when there are none. `newFriendGrid` binds the records to cells, and a tap on a cell's button
 * hands that friend's record to the caller's `onUse`. The grid works on the array it was given, so
 * a changed list needs a new grid.
 */
#include "pages/activities/props/friend_picker.h"

#include "pages/activities/props/blocks.h"
#include "pages/activities/props/common.h"
#include "pages/common/page_frame.h"

namespace kovira::activities::props {
namespace {

constexpr const char* REUSEID_FRIEND = "REUSEID_FRIEND";
constexpr int COLUMNS = 3;
constexpr double ITEM_HEIGHT = 197;

}  // namespace

void UserCell::init(Cell cell, double width, double marginBottom) {
    cell.add(VStack{ivAvatar_, tvName_.margins(10, 8, 10, 8), btnUse_}
                 .alignChildren(CenterHorizontal)
                 .width(width)
                 .gravity(CenterHorizontal)
                 .marginBottom(marginBottom));
}

void UserCell::setData(const Map& record, std::string_view buttonText, std::function<void()> onUse) {
    ivAvatar_.url(record.text("avatar"));
    tvName_.text(record.text("userName"));
    // Text and handler are set together on each fill, so a reused cell acts for the friend it now
    // shows.
    btnUse_.text(buttonText).onTap(std::move(onUse));
}

List newFriendGrid(Context& context, const Array& friends, std::string_view source,
                   const std::function<void(const Map&)>& onUse) {
    // A third of the width for each column: a `screenWidth` of 375 gives cells of 125.
    const double itemWidth = context.device().screenWidth(300) / COLUMNS;
    // `source` is a string_view, so this compares characters, not pointers. A source other than
    // "2", even an empty one, gets the casting text.
    const char* buttonText = source == TYPE_TRANSFER ? "转移" : "施法";
    // Captures by value, because the list calls it after this function has returned and its
    // reference parameters may be gone.
    const auto fill = [friends, onUse, buttonText](UserCell& cell, int row) {
        const Map record = friends.map(row);
        cell.setData(record, buttonText, [onUse, record] { onUse(record); });
    };

    List grid(columnsLayout(context, COLUMNS));
    // The fixed height of 197 already holds the gap between rows, which is why `friendRowGap` adds
    // 0 on iOS and 27 elsewhere.
    if (context.isIOS()) grid.cellSize([itemWidth](Index) { return Size{itemWidth, ITEM_HEIGHT}; });
    return grid.rowCount([friends] { return friends.size(); })
        .cell<UserCell>(REUSEID_FRIEND, fill, itemWidth, friendRowGap(context))
        .width(MatchParent)
        .marginTop(28);
}

FriendEmptyView::FriendEmptyView(std::string_view text)
    : Styled(VStack{newPlaceholder(hostImage("/s1/u/ehbehgfg/ic_nofriend_placeholder.png")).height(112.5),
                    newDescription(text).marginTop(20)}
                 .alignChildren(Center)
                 .width(MatchParent)
                 .weight(1)) {}

View newInviteButton(Context& context, const std::string& logSource) {
    // `logSource` is copied into the handler, but the context is held by reference and must still
    // exist at the tap.
    return SingleButton("邀请朋友", ACCENT).marginBottom(BUTTON_GAP).onTap([&context, logSource] {
        gotoSendCodePage(context, logSource);
    });
}

}  // namespace kovira::activities::props
