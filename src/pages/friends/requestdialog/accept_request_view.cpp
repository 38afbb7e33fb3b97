#include "pages/friends/requestdialog/accept_request_view.h"

#include "host/list/list.h"

namespace kovira::friends::requestdialog {
namespace {

/// The top part, in a list of one row: on a short screen it scrolls above the bottom part instead of running under it.
class TopPart : public Row {
public:
    void init(Cell cell, const View& content) { cell.add(content); }
};

constexpr double SIDE_INSET = 30;
/// The colour of the bubble's pointer, which is a picture.
constexpr Color BUBBLE{48, 48, 48};

}  // namespace

void RecView::fillData(const Map& tag) {
    ivRec_.url(tag.text("icon"));
    tvRec_.text(tag.text("text"));
    contentView_.gone(tag.empty());
}

AcceptRequestView::AcceptRequestView(const PageWindow& window) {
    const double gap = window.size().height < 700 ? 14 : 56;
    List topPart = List()
                       .rowCount([] { return 1; })
                       .cell<TopPart>(
                           "top", [](TopPart&, Index) {}, newTopContainer(gap));
    contentView.add(topPart.width(MatchParent).weight(1), newBottomContainer())
        .fillParent()
        .padding(window.safeArea().top, 0, window.safeArea().bottom, 0);
}

View AcceptRequestView::newTopContainer(double gap) {
    Image ivEmoji =
        Image(hostImage("/s1/u/ehbehgfg/ic_emoji_hi_2.png")).size(82, 43).gravity(CenterHorizontal).marginLeft(62);
    Image ivArrow = Image(hostImage("/s1/u/ehbehgfg/ic_reason_arrow_6.png")).size(90, 6.5);
    ZStack avatarContainer{ivAvatar.gravity(CenterHorizontal).marginTop(14), ivEmoji};
    reasonContainer.add(
        ivArrow, tvReason.minWidth(130).maxWidth(295).padding(12, 18, 12, 18).background(BUBBLE).radius(CARD_RADIUS));

    return VStack{tvTitle.marginTop(gap / 2 + 8), avatarContainer.width(MatchParent).marginTop(gap),
                  tvName.margins(18, SIDE_INSET, 0, SIDE_INSET), tvSchool.margins(6, SIDE_INSET, 0, SIDE_INSET),
                  reasonContainer.alignChildren(CenterHorizontal).width(MatchParent).marginTop(14)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent);
}

View AcceptRequestView::newBottomContainer() {
    VStack recContainer{recViews[0].view(), recViews[1].view(), recViews[2].view()};
    return VStack{recContainer.width(MatchParent), tvOk.size(MatchParent, 60).marginTop(14),
                  tvCancel.size(MatchParent, 50).margins(4, 0, 4, 0)}
        .width(MatchParent)
        .marginSides(SIDE_INSET);
}

}  // namespace kovira::friends::requestdialog
