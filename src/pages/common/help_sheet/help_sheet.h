#pragma once

#include <string_view>

#include "host/list/list.h"
#include "host/shell/context.h"

namespace kovira {

/// The frame of a help sheet: a title with a close icon, above a list that closes the sheet when it is pulled down.
///
///     HelpSheet{.title = "添加Kovira小组件", .listBottom = 100}.show(context_, list_);
///
/// The list is the page's own, or one of `helpList`.
struct HelpSheet {
    /// The inset of a row's texts.
    static constexpr double HORIZONTAL_MARGIN = 25;
    /// The most lines of a row's text.
    static constexpr int MAX_LINES = 10;

    /// The faint line that ends a row, with the room above it.
    static View getDivView(double inset = HORIZONTAL_MARGIN);

    /// Fills the window.
    void show(Context& context, List list) const;

    std::string_view title = "如何锁屏收听到朋友喊话";
    Color titleColor = WHITE;
    double listTop = 7;
    /// Room for a button that the page adds to the window afterwards.
    double listBottom = 0;
};

}  // namespace kovira
