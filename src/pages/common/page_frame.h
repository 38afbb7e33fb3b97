#pragma once

#include "host/list/list.h"
#include "host/shell/context.h"

namespace kovira {

/// Whether this is an iPhone with a home indicator.
bool isIPhoneX(const Context& context);

/// A grid of so many columns: spans on Android, and on iOS cells of their own width, filled in from the left.
ListLayout columnsLayout(const Context& context, int columns, double lineSpacing = 0);

/// When pulling a list down closes its page.
struct PullToClose {
    /// Closes the page if the list's offset is past the threshold. The navigator ignores all but the first close.
    void check(Context& context, double offset) const;
    /// Takes over the list's scroll reports. A page that needs them too calls `check` from its own handler.
    void watch(Context& context, List& list) const;

    double threshold = 80;
    bool onAndroidToo = false;
    Animation animation = Animation::Default;
};

}  // namespace kovira
