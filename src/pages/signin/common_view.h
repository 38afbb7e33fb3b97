#pragma once

#include <string_view>

#include "host/shell/context.h"
#include "host/view/label.h"

// The measures and the main button that the pages of both bundles share.

namespace kovira::signin {

inline constexpr double MAIN_BUTTON_HEIGHT = 60;
/// Of the main button, the input rows and the invite card.
inline constexpr double CORNER_RADIUS = 15;

/// The margin of the topmost control. On a phone without a notch it counts from below the status bar.
double topGap(Context& context, double onIPhoneX);
/// The margin of the lowest control.
double bottomGap(const Context& context);
/// Whether a form must close ranks to stay clear of the keyboard.
bool isShortScreen(const Context& context);

/// A bar across the page in the accent colour.
Label mainButton(std::string_view title);

}  // namespace kovira::signin
