#pragma once

#include <QImage>
#include <vector>

#include "host/shell/bundle.h"
#include "host/shell/navigator.h"
#include "host/view/geometry.h"

namespace kovira {
class Shell;
class Window;
}  // namespace kovira

namespace kovira::desktop {

struct Editing;

/// A window as it shows at one moment.
struct WindowLayer {
    static WindowLayer atRest(const Window& window);

    /// None once it has closed: `snapshot` then stands for it.
    const Window* window = nullptr;
    QImage snapshot;
    Presentation presentation;
    /// At rest.
    Rect frame;
    Animation animation = Animation::Default;
    /// From 0, out of sight, to 1, at rest.
    double presence = 1;
};

/// What a real window shows beyond the shell's own state: windows on the move, and the caret.
struct Scene {
    static Scene atRest(const Shell& shell);

    /// Bottom first.
    std::vector<WindowLayer> layers;
    const Editing* editing = nullptr;
};

}  // namespace kovira::desktop
