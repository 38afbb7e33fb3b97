#pragma once

#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// The bar that takes over from the header card as that scrolls away: back, the name, and the card's main action.
class ProfileBar {
public:
    explicit ProfileBar(Context& context) : context_(context) {}

    /// It starts hidden.
    View build();
    void setData(const Map& profile);
    /// At 0 the bar takes no taps either.
    void setAlpha(double alpha) { root_.opacity(alpha).hidden(alpha == 0); }

private:
    enum class Look { Passive, Proposed };

    void showAction(std::string_view title, Look look, std::function<void()> action);

    Context& context_;
    ZStack root_;
    Label name_ = Label().font(16).bold().align(Center);
    Label rightBtn_ = Label().font(15).bold().padding(0, 12, 0, 12).radius(10);
};

}  // namespace kovira::profile::profile
