#pragma once

#include <string_view>

#include "host/shell/timer.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {
class Context;
class Shell;
}  // namespace kovira

namespace kovira::desktop {

/// The toast and the loading indicator, over every window.
class Hud {
public:
    static constexpr double TOAST_SECONDS = 2;

    explicit Hud(Shell& shell);

    /// Takes the place of the message before. An empty one is not drawn.
    void showMessage(std::string_view text, double seconds = TOAST_SECONDS);
    void setLoading(bool isLoading);
    bool isLoading() const { return !indicator_.isGone(); }

private:
    Shell& shell_;
    Context& context_;
    Label message_;
    int messageCount_ = 0;
    ZStack spinner_;
    ZStack indicator_;
    Timer spin_;
};

}  // namespace kovira::desktop
