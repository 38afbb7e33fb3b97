#pragma once

#include <string_view>

#include "host/view/label.h"

namespace kovira {

// Colours. Pages stand on `GROUND`, and their text is `WHITE`.

/// Marks what the user can do next.
inline constexpr Color ACCENT{255, 177, 203};
inline constexpr Color TEXT_SECONDARY = WHITE.withAlpha(0.6);
inline constexpr Color TEXT_FAINT = WHITE.withAlpha(0.4);
inline constexpr Color TEXT_DISABLED = WHITE.withAlpha(0.2);
/// Of cards, fields and passive buttons.
inline constexpr Color FILL = WHITE.withAlpha(0.07);
/// Of rings and dividers, and of a button that cannot be used.
inline constexpr Color OUTLINE = WHITE.withAlpha(0.1);
/// Of a dialog's card.
inline constexpr Color RAISED{38, 38, 38};
/// What a dialog lays over the page beneath.
inline constexpr Color DIMMING = BLACK.withAlpha(0.6);

// Fonts.

/// The one large line of a pop-up or a result.
inline constexpr Font HEADLINE{22, FontWeight::Bold};
/// A page's or a sheet's title.
inline constexpr Font TITLE{18, FontWeight::Bold};
/// A name, a row's main text.
inline constexpr Font ROW_TITLE{17, FontWeight::Medium};
inline constexpr Font BUTTON{17, FontWeight::Bold};
inline constexpr Font BODY{15};
inline constexpr Font CAPTION{13};

// Sizes.

inline constexpr double SIDE_MARGIN = 15;
inline constexpr double CARD_RADIUS = 20;
/// Of the wide button at the foot of a page or a sheet.
inline constexpr double BUTTON_RADIUS = 15;

/// A capsule in the accent colour, for the step that a page proposes. It has no size of its own.
Label accentButton(std::string_view title = {});
/// A quiet capsule, for the other choice.
Label plainButton(std::string_view title = {});
/// A hairline as wide as its parent.
View divider();

}  // namespace kovira
