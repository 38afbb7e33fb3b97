/*
 * Builds the bar from two nested stacks: the inner one holds the title and the controls, the outer
 * one carries the padding that keeps them below the safe area. The private constructor hands one
 * stack to both the base and bar_, so that later methods can go on adding to what is already in
 * place. Those methods return the bar itself for chaining, and a control that is added takes no
 * earlier one away.
 */
#include "pages/common/title_bar.h"

#include <algorithm>
#include <utility>

#include "host/view/image.h"
#include "pages/common/app_images.h"
#include "pages/common/theme.h"

namespace kovira {
namespace {

/// The least height of the bar, and the side of the back arrow's picture.
constexpr double CONTROL_SIDE = 45;
/// What the title leaves free at each end.
constexpr double CONTROL_ROOM = 85;
/// Keeps the bar off the upper edge of a sheet, which has no status bar.
constexpr double LEAST_TOP_INSET = 12;

}  // namespace

TitleBar::TitleBar(Context& context, std::string_view title) : TitleBar(context, Label(title), ZStack()) {}

TitleBar::TitleBar(Context& context, Label title, ZStack bar)
    : Styled(ZStack{bar}), context_(context), title_(title), bar_(bar) {
    bar_.add(title_.font(16).bold().align(Center).fillParent().marginSides(CONTROL_ROOM))
        .size(MatchParent, std::max(context.device().navigationBarHeight, CONTROL_SIDE))
        .gravity(Bottom);
    // A safe area of 47 leaves 47 above the bar, and one of 0 leaves 12.
    width(MatchParent).padding(std::max(context.window().safeArea().top, LEAST_TOP_INSET), 0, 0, 0);
}

TitleBar& TitleBar::title(std::string_view text) {
    title_.text(text);
    return *this;
}

TitleBar& TitleBar::titleColor(Color color) {
    title_.color(color);
    return *this;
}

TitleBar& TitleBar::middle(View content) {
    bar_.add(content.fillParent().marginSides(CONTROL_SIDE + SIDE_MARGIN));
    return *this;
}

TitleBar& TitleBar::back(std::string_view iconUrl) {
    // The tap holds the context rather than this, since a page may build its bar as a temporary
    // that is gone when the tap comes.
    return leading(iconUrl.empty() ? appImage("icon_back") : iconUrl, CONTROL_SIDE,
                   [&context = context_] { context.navigator().close(); });
}

TitleBar& TitleBar::close() {
    return leading(closeIcon(), CLOSE_ICON_SIDE,
                   [&context = context_] { context.navigator().close(Animation::BottomToTop); });
}

TitleBar& TitleBar::leading(std::string_view iconUrl, double side, std::function<void()> onTap) {
    // The tap sits on the outer stack, so an icon 20 across still answers over a width of 45 and
    // the bar's full height.
    bar_.add(ZStack{Image(iconUrl).fit().size(side, side).gravity(Center)}
                 .size(CONTROL_SIDE, MatchParent)
                 .marginLeft(4)
                 .onTap(std::move(onTap)));
    return *this;
}

TitleBar& TitleBar::trailing(View control) {
    bar_.add(control.gravity(Right | CenterVertical).marginRight(SIDE_MARGIN));
    return *this;
}

}  // namespace kovira
