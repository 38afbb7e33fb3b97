#pragma once

#include <QImage>
#include <vector>

#include "desktop/paint/scene.h"

namespace kovira::desktop {

/// Follows the shell's windows as they come and go, and keeps each in the picture for as long as it moves.
/// Times are in seconds.
class Transitions {
public:
    static constexpr double SLIDE_SECONDS = 0.32;
    static constexpr double FADE_SECONDS = 0.18;

    void opened(const Window& window, Animation animation, double now);
    void closing(const Window& window, Animation animation, QImage snapshot, double now);

    /// Bottom first. Forgets the closed windows that are out of sight by now.
    std::vector<WindowLayer> layersAt(double now);
    bool isMovingAt(double now) const;

private:
    struct Motion {
        double presenceAt(double now) const;

        WindowLayer layer;
        double from = 0;
        double to = 1;
        double start = 0;
        double end = 0;
    };

    /// One for each open window and each that is leaving, bottom first.
    std::vector<Motion> motions_;
};

}  // namespace kovira::desktop
