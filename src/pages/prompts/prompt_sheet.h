#pragma once

#include <string_view>

#include "pages/common/theme.h"

// The views of a small sheet that asks a question above a column of choices.
namespace kovira::prompts {

/// The room above the title.
inline constexpr double SHEET_TITLE_TOP = 44;
/// Of a choice, whose one line stands in the middle: the lower third of it is blank.
inline constexpr double SHEET_CHOICE_HEIGHT = 62;

/// As many lines as the text takes.
Label sheetTitle(std::string_view text);
Label sheetSubtitle(std::string_view text);
/// The line above a choice.
View sheetLine();
Label sheetChoice(std::string_view title, Color color);

}  // namespace kovira::prompts
