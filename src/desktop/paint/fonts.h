#pragma once

#include <QFont>

#include "host/view/paragraph.h"

namespace kovira::desktop {

/// The app's typeface. Qt's sizes are whole pixels, so the size is rounded.
QFont toQt(Font font);

/// As on phones; the typeface's own lines are far looser.
constexpr double lineHeight(double fontSize) {
    return 1.2 * fontSize;
}

/// How far the baseline lies below the middle of a line whose characters look centred in it.
constexpr double baselineBelowMiddle(double fontSize) {
    return 0.37 * fontSize;
}

/// How far from the left a line starts, when it is shorter than its box by `spare`.
constexpr double indent(Gravity alignment, double spare) {
    if (alignment & CenterHorizontal) return spare / 2;
    return alignment & Right ? spare : 0;
}

}  // namespace kovira::desktop
