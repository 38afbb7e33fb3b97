#pragma once

#include "pages/common/help_sheet/help_sheet.h"
#include "pages/common/kit.h"

namespace kovira::guides {

/// What the methods page and the step page share: a help sheet, with the button that leads to the home screen.
struct InstallSheet {
    /// Fills the window, and on Android asks the system to pin the widget.
    void show(Context& context, const List& list) const;

    /// Gives the title's colour and the gap below it.
    HelpSheet frame;
    // The names of the usage events.
    std::string_view showEvent;
    std::string_view clickEvent;
};

}  // namespace kovira::guides
