#include "pages/friends/requestdialog/accept_request_view.h"

#include "pages/common/scrolling_block.h"

namespace kovira::friends::requestdialog {
namespace {

constexpr double SIDE_INSET = 30;
/// Below this height the panel is laid out tighter.
constexpr double SHORT_SCREEN = 600;
/// The colour of the bubble's pointer, which is a picture.
constexpr Color BUBBLE{48, 48, 48};

}  // namespace

void RecView::fillData(const Map& tag) {
    ivRec_.url(tag.text("icon"));
    tvRec_.text(tag.text("text"));
    contentView_.gone(tag.empty());
}

AcceptRequestView::AcceptRequestView(const PageWindow& window) {
    const double height = window.size().height;
    // Tighter on a short screen, so that a reason of a few lines still fits above the connection lines.
    const Spacing spacing = height < SHORT_SCREEN ? Spacing{4, 10, 8, 6, 40} : Spacing{height < 700 ? 14.0 : 56.0};
    // On a short screen the top part scrolls above the bottom part instead of running under it.
    contentView.add(scrollingBlock(newTopContainer(spacing)).weight(1), newBottomContainer(spacing))
        .fillParent()
        .padding(window.safeArea().top, 0, window.safeArea().bottom, 0);
}

View AcceptRequestView::newTopContainer(const Spacing& spacing) {
    Image ivEmoji =
        Image(hostImage("/s1/u/ehbehgfg/ic_emoji_hi_2.png")).size(82, 43).gravity(CenterHorizontal).marginLeft(62);
    Image ivArrow = Image(hostImage("/s1/u/ehbehgfg/ic_reason_arrow_6.png")).size(90, 6.5);
    ZStack avatarContainer{ivAvatar.gravity(CenterHorizontal).marginTop(14), ivEmoji};
    reasonContainer.add(
        ivArrow, tvReason.minWidth(130).maxWidth(295).padding(12, 18, 12, 18).background(BUBBLE).radius(CARD_RADIUS));

    return VStack{tvTitle.marginTop(spacing.gap / 2 + 8), avatarContainer.width(MatchParent).marginTop(spacing.gap),
                  tvName.margins(spacing.aboveName, SIDE_INSET, 0, SIDE_INSET),
                  tvSchool.margins(6, SIDE_INSET, 0, SIDE_INSET),
                  reasonContainer.alignChildren(CenterHorizontal).width(MatchParent).marginTop(spacing.aboveReason)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent);
}

View AcceptRequestView::newBottomContainer(const Spacing& spacing) {
    VStack recContainer;
    for (RecView& line : recViews) {
        recContainer.add(line.view().marginBottom(spacing.belowLine));
    }
    return VStack{recContainer.width(MatchParent), tvOk.size(MatchParent, 60).marginTop(14),
                  tvCancel.size(MatchParent, spacing.cancelHeight).margins(4, 0, 4, 0)}
        .width(MatchParent)
        .marginSides(SIDE_INSET);
}

}  // namespace kovira::friends::requestdialog
