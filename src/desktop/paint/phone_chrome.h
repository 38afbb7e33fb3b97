#pragma once

#include "host/shell/device.h"
#include "host/view/text_input.h"

// What the phone itself would show around the app.

namespace kovira::desktop {

class Canvas;

/// The status bar and the home indicator.
void paintSystemBars(Canvas& canvas, const Rect& screen, const Device& device, double secondsSinceEpoch);

/// Only a picture of one: the typing is done on the real keyboard.
void paintKeyboard(Canvas& canvas, const Rect& box, const Device& device, KeyboardKind kind, ReturnKey returnKey);

/// What shows while the app is in the background.
void paintHomeScreen(Canvas& canvas, const Rect& screen);

}  // namespace kovira::desktop
