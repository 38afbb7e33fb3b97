#pragma once

#include <memory>
#include <string>

#include "host/shell/bundle.h"
#include "host/shell/page_window.h"
#include "host/view/stage.h"

namespace kovira {

/// One window of the shell's stack.
class Window final : public PageWindow, public Stage {
public:
    /// "<bundle folder>/<entry module>", or the name of the native app's page.
    const std::string& name() const;
    const Presentation& presentation() const;
    /// Where it stands on the screen, at rest.
    Rect frame() const;
    /// The parent of the page's root views, as large as the window.
    Node& surface() const;
    /// Hands a feed card new data.
    void updateView(const Map& data);
};

}  // namespace kovira
