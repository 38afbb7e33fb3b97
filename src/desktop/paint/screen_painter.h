#pragma once

#include <QImage>

class QPainter;

namespace kovira {
class Shell;
class Window;
}  // namespace kovira

namespace kovira::desktop {

struct Scene;

/// Paints every pixel of the phone's screen, with all windows at rest. The painter is on a 32-bit `QImage`, whose
/// device pixel ratio is the scale.
void paintScreen(QPainter& painter, Shell& shell);
void paintScreen(QPainter& painter, Shell& shell, const Scene& scene);

/// The screen, at `scale` pixels to the point.
QImage screenshot(Shell& shell, double scale);

/// One window by itself, transparent where what lies beneath would show.
QImage snapshot(const Window& window, double scale);

}  // namespace kovira::desktop
