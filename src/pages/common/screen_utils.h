#pragma once

namespace kovira {

class Context;

/// Tells a page to fit its artwork to the screen's height instead of its width. Used through `Context::instance`, or
/// as the base of a class that adds a page's own sizes.
class ScreenUtils {
public:
    explicit ScreenUtils(Context& context) : context_(context) {}

    /// Of the screen as it is now: ask again on `ANDROID_CONFIG_CHANGE`.
    bool isAndroidWideScreen() const;

protected:
    Context& context_;
};

}  // namespace kovira
