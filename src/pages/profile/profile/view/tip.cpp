/*
 * Places a speech bubble in the window just below an anchor view and returns a handle with which
 * the caller can hide it, at once or after a delay.
 */
#include "pages/profile/profile/view/tip.h"

namespace kovira::profile::profile {
namespace {

/// How far left of the anchor's middle the bubble begins.
constexpr double OVERHANG = 30;

View getTipView(std::string_view unfixed, std::string_view fixed) {
    const auto words = [](std::string_view text) { return Label(text).bold().color(BLACK); };
    // The arrow is a small square turned by 45 degrees, whose upper corner sticks out above the
    // bubble.
    return ZStack{
        HStack{words(unfixed).priority(1), words(fixed).priority(2)}
            .padding(12, 15, 12, 15)
            .marginTop(4)
            .background(ACCENT)
            .radius(10),
        ZStack{View().size(13, 13).radius(2).background(ACCENT).gravity(Center)}.size(18, 18).rotation(45).marginLeft(
            15)}
        .marginRight(SIDE_MARGIN);
}

}  // namespace

void Tip::hideDelay(Context& context, double seconds) const {
    // The timer holds its own copy, so the caller's `Tip` may be gone before it fires.
    context.after(seconds, [tip = *this]() mutable { tip.hide(); });
}

std::optional<Tip> showTip(Context& context, const ViewHandle& anchor, std::string_view unfixed,
                           std::string_view fixed) {
    const Point corner = anchor.toWindow();
    if (corner.y < 0) return std::nullopt;
    const Size size = anchor.laidOutSize();
    View bubble = getTipView(unfixed, fixed);
    // For an anchor at (100, 200) that is 80 wide and 40 high, the bubble starts at x = 100 + 40 -
    // 30 = 110 and y = 240.
    context.window().add(bubble.marginTop(corner.y + size.height).marginLeft(corner.x + size.width / 2 - OVERHANG));
    return Tip(bubble);
}

}  // namespace kovira::profile::profile
