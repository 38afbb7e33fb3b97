/*
 * Settles page behaviour that differs between iOS and Android: the home indicator, the grid's
 * layout, and closing by a pull.
 */
#include "pages/common/page_frame.h"

namespace kovira {

bool isIPhoneX(const Context& context) {
    return context.isIOS() && context.device().homeIndicatorHeight > 0;
}

ListLayout columnsLayout(const Context& context, int columns, double lineSpacing) {
    if (context.isIOS()) return FlowLayout{.lineSpacing = lineSpacing};
    return GridLayout{.spans = columns, .lineSpacing = lineSpacing};
}

void PullToClose::check(Context& context, double offset) const {
    if (offset < -threshold && (context.isIOS() || onAndroidToo)) context.navigator().close(animation);
}

void PullToClose::watch(Context& context, List& list) const {
    // The handler copies the rule, so a temporary `PullToClose` will do, but it refers to the
    // context.
    list.onScroll([rule = *this, &context](double offset) { rule.check(context, offset); });
}

}  // namespace kovira
