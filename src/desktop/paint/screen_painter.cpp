/*
 * Paints the phone's screen from back to front: window layers, the focused input's keyboard, the
 * shell's overlay and, last, the system bars. In the background, the home screen takes the place
 * of all but the bars. Layers are painted by recursion from the top one down, each clipping those
 * beneath to what it leaves open. Screenshots and window snapshots run the same routines on an
 * image.
 */
#include "desktop/paint/screen_painter.h"

#include <algorithm>
#include <span>

#include "desktop/paint/canvas.h"
#include "desktop/paint/node_painter.h"
#include "desktop/paint/phone_chrome.h"
#include "desktop/paint/qt_types.h"
#include "desktop/paint/scene.h"
#include "host/shell/scheduler.h"
#include "host/shell/shell.h"
#include "host/view/input_node.h"

namespace kovira::desktop {
namespace {

using Kind = Presentation::Kind;

constexpr double DIMMING = 0.6;
constexpr double SHEET_RADIUS = 20;
constexpr Corners SHEET_CORNERS{.topLeft = SHEET_RADIUS, .topRight = SHEET_RADIUS};

/// The light edge that sets a dark sheet off from the dark page beneath, and the bar that invites a pull.
void paintSheetTop(Canvas& canvas, const Rect& box, bool hasIndicator) {
    canvas.clipped({box.x, box.y, box.width, SHEET_RADIUS}, {}, [&] {
        // The border is twice as tall as the clip, so its lower edge and lower sides are cut off
        // and only the top with its curves remains.
        canvas.border({box.x, box.y, box.width, 2 * SHEET_RADIUS}, 0.5, WHITE.withAlpha(0.12), SHEET_CORNERS);
    });
    // Half-way grey, which shows on a light sheet as on a dark one.
    if (hasIndicator) canvas.fill({box.center().x - 18, box.y + 6, 36, 5}, Color{138, 138, 138, 0.5}, {3, 3, 3, 3});
}

void paintWindow(Canvas& canvas, const Window& window, const Rect& box, const Editing* editing) {
    const Presentation& presentation = window.presentation();
    const bool isSheet = presentation.kind == Kind::Sheet;
    canvas.clipped(box, isSheet ? SHEET_CORNERS : Corners{}, [&] {
        // A dialog gets no ground, so the page beneath shows wherever its nodes paint nothing.
        if (presentation.kind != Kind::Dialog) canvas.fill(box, GROUND);
        NodePainter(canvas, editing).paint(window.surface(), box.origin());
    });
    if (isSheet) paintSheetTop(canvas, box, presentation.hasIndicator);
}

/// Where a layer stands now. Dialogs fade in place; sheets rise; pages come from the right unless told to rise.
Rect placeOf(const WindowLayer& layer) {
    const Rect& frame = layer.frame;
    const double away = 1 - layer.presence;
    if (layer.presentation.kind == Kind::Dialog) return frame;
    if (layer.presentation.kind == Kind::Sheet || layer.animation == Animation::BottomToTop) {
        // At presence 0.25, a sheet 800 high stands 600 below its resting place; at 1 the shift is
        // 0.
        return frame.moved({0, frame.height * away});
    }
    return frame.moved({frame.width * away, 0});
}

/// The part of `area` in which what lies beneath a layer can show.
Rect leftOpenBy(const WindowLayer& layer, const Rect& area) {
    if (layer.presentation.kind == Kind::Dialog) return area;
    const Rect box = placeOf(layer);
    // A page coming from the right leaves open the strip on its left: at presence 0.5, one 390
    // wide that rests at 0 leaves 195.
    if (box.x > 0) return area.intersected({0, 0, box.x, UNBOUNDED});
    // Otherwise only what is above the layer is open, which is nothing for a page resting at the
    // top. A sheet adds 20 points, down to where its corner curves end, as the page beneath shows
    // beside them.
    return area.intersected({0, 0, UNBOUNDED, box.y + (layer.presentation.kind == Kind::Sheet ? SHEET_RADIUS : 0)});
}

void paintLayer(Canvas& canvas, const WindowLayer& layer, const Editing* editing) {
    const Rect box = placeOf(layer);
    const double opacity = layer.presentation.kind == Kind::Dialog ? layer.presence : 1;
    if (!layer.window) {
        canvas.layer(box, layer.snapshot, opacity);
    } else if (opacity < 1) {
        // A fading dialog is first rendered whole and then faded as one image; fading its nodes
        // one by one would let those underneath show through the upper ones.
        canvas.layer(box, snapshot(*layer.window, canvas.scale()), opacity);
    } else {
        paintWindow(canvas, *layer.window, box, editing);
    }
}

/// Paints the top layer, and first, only where it leaves them in sight, those beneath.
void paintLayers(Canvas& canvas, std::span<const WindowLayer> layers, const Rect& area, const Editing* editing) {
    if (layers.empty()) {
        // Below the last window, whatever is still open gets the plain ground.
        canvas.fill(area, GROUND);
        return;
    }
    const WindowLayer& top = layers.back();
    // The recursion receives `open` as its area, so it can only shrink on the way down.
    const Rect open = leftOpenBy(top, area);
    canvas.clipped(open, {}, [&] {
        paintLayers(canvas, layers.first(layers.size() - 1), open, editing);
        // Dimming follows the movement, 0.3 black at presence 0.5. It comes before the top layer
        // is painted, which therefore stays undimmed itself, and adds up where several layers
        // leave the same spot open.
        if (top.presentation.kind != Kind::Dialog) canvas.fill(open, BLACK.withAlpha(DIMMING * top.presence));
    });
    paintLayer(canvas, top, editing);
}

void paintApp(Canvas& canvas, const Shell& shell, const Scene& scene, const Rect& screen) {
    paintLayers(canvas, scene.layers, screen, scene.editing);
    if (const InputNode* input = shell.focusedInput()) {
        paintKeyboard(canvas, shell.keyboardFrame(), shell.device(), input->options().keyboard,
                      input->options().returnKey);
    }
    NodePainter(canvas, scene.editing).paint(shell.overlay().surface(), {});
}

}  // namespace

void paintScreen(QPainter& painter, Shell& shell) {
    paintScreen(painter, shell, Scene::atRest(shell));
}

void paintScreen(QPainter& painter, Shell& shell, const Scene& scene) {
    shell.layOut();
    Canvas canvas(painter);
    const Rect screen{0, 0, shell.screen().width, shell.screen().height};
    if (shell.isInForeground()) {
        paintApp(canvas, shell, scene, screen);
    } else {
        paintHomeScreen(canvas, screen);
    }
    paintSystemBars(canvas, screen, shell.device(), shell.scheduler().secondsSinceEpoch());
}

QImage screenshot(Shell& shell, double scale) {
    // The image starts uninitialised, so the painting has to cover every pixel. Its size is
    // rounded to whole pixels: 390 by 844 at 1.5 gives 585 by 1266.
    QImage image((toQt(shell.screen()) * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintScreen(painter, shell);
    return image;
}

QImage snapshot(const Window& window, double scale) {
    // Without an `Editing`, no caret gets into the image.
    return Canvas::render(window.frame(), scale,
                          [&](Canvas& canvas) { paintWindow(canvas, window, window.frame(), nullptr); });
}

}  // namespace kovira::desktop
