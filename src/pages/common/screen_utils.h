#pragma once

#include <functional>

namespace kovira {

class Context;

/// Tells a page to fit its artwork to the screen's height instead of its width. Used through `Context::instance`, or
/// as the base of a class that adds a page's own sizes.
class ScreenUtils {
public:
    explicit ScreenUtils(Context& context) : context_(context) {}

    /// Of the screen as it is now: ask again from `onConfigChange`.
    bool isAndroidWideScreen() const;

protected:
    Context& context_;
};

/// Listens for Android's change of the screen, which the native app tells to each bundle by its id.
void onConfigChange(Context& context, int bundleId, std::function<void()> listener);

}  // namespace kovira
