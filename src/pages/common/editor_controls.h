#pragma once

#include <string_view>

#include "host/view/label.h"
#include "host/view/stack.h"
#include "host/view/text_input.h"

// The controls of a page on which the user writes one line and saves it.

namespace kovira {

inline constexpr double CLEAR_BUTTON_WIDTH = 48;

/// The small button at the right end of the title bar. The page colours it by whether it can save.
Label saveButton(std::string_view title = "保存");

/// The box below the title bar that holds the field and what lies over it.
ZStack fieldBox();
/// The cross at the right end of a `fieldBox`, which empties the field.
View clearButton(TextInput field);

}  // namespace kovira
