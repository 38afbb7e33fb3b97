#pragma once

#include "host/shell/navigator.h"

namespace kovira {

class Window;

/// Whoever shows the shell's screen.
class Display {
public:
    virtual ~Display() = default;

    virtual void needsPaint() = 0;
    virtual void windowOpened(const Window& window, Animation animation) = 0;
    /// The last moment at which the window can be painted.
    virtual void windowClosing(const Window& window, Animation animation) = 0;
    virtual void focusChanged() = 0;
};

}  // namespace kovira
