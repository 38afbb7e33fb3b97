#include "desktop/window/transitions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/shell/window.h"

namespace kovira::desktop {
namespace {

using Kind = Presentation::Kind;

double secondsFor(const WindowLayer& layer, Animation animation) {
    if (animation == Animation::None) return 0;
    return layer.presentation.kind == Kind::Dialog ? Transitions::FADE_SECONDS : Transitions::SLIDE_SECONDS;
}

bool fillsScreen(const WindowLayer& layer) {
    return layer.presentation.kind == Kind::Page || layer.presentation.kind == Kind::Card;
}

}  // namespace

double Transitions::Motion::presenceAt(double now) const {
    if (now >= end) return to;
    const double left = (end - std::max(now, start)) / (end - start);
    return std::lerp(to, from, left * left * left);
}

void Transitions::opened(const Window& window, Animation animation, double now) {
    WindowLayer layer = WindowLayer::atRest(window);
    layer.animation = animation;
    motions_.push_back({.layer = layer, .start = now, .end = now + secondsFor(layer, animation)});
}

void Transitions::closing(const Window& window, Animation animation, QImage snapshot, double now) {
    const auto motion = std::ranges::find(motions_, &window, [](const Motion& each) { return each.layer.window; });
    if (motion == motions_.end()) return;

    WindowLayer layer = std::move(motion->layer);
    layer.window = nullptr;
    layer.snapshot = std::move(snapshot);
    layer.frame = window.frame();
    // Unless told otherwise, a window leaves the way it came.
    if (animation != Animation::Default) layer.animation = animation;
    const double end = now + secondsFor(layer, animation);
    *motion = {std::move(layer), motion->presenceAt(now), 0, now, end};
}

std::vector<WindowLayer> Transitions::layersAt(double now) {
    std::erase_if(motions_, [now](const Motion& motion) { return !motion.layer.window && now >= motion.end; });

    std::vector<WindowLayer> layers;
    for (auto motion = motions_.begin(); motion != motions_.end(); ++motion) {
        WindowLayer& layer = layers.emplace_back(motion->layer);
        if (layer.window) layer.frame = layer.window->frame();

        // A page that is being replaced stays still while its successor covers it.
        const auto isOpenPage = [](const Motion& above) { return above.layer.window && fillsScreen(above.layer); };
        const bool isReplaced = !layer.window && fillsScreen(layer) && std::any_of(motion, motions_.end(), isOpenPage);
        layer.presence = isReplaced ? motion->from : motion->presenceAt(now);
    }
    return layers;
}

bool Transitions::isMovingAt(double now) const {
    return std::ranges::any_of(motions_, [now](const Motion& motion) { return now < motion.end; });
}

}  // namespace kovira::desktop
