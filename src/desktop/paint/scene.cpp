/*
 * Builds a scene from the shell's windows in the shell's order; its layers hold bare pointers, so
 * the windows must outlive it.
 */
#include "desktop/paint/scene.h"

#include "host/shell/shell.h"

namespace kovira::desktop {

WindowLayer WindowLayer::atRest(const Window& window) {
    return {.window = &window, .presentation = window.presentation(), .frame = window.frame()};
}

Scene Scene::atRest(const Shell& shell) {
    Scene scene;
    for (const auto& window : shell.windows()) {
        scene.layers.push_back(WindowLayer::atRest(*window));
    }
    return scene;
}

}  // namespace kovira::desktop
