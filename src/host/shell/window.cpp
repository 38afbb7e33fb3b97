/*
 * Holds one page's root surface and callbacks, and tells the page what happens to its window.
 * Callbacks run through the runtime, so an exception ends only the one that threw it. Layout
 * requests gather in a flag until `layOut` clears it, and keyboard moves gather in a list until
 * `reportKeyboard` hands them on. At the end the order matters: `sayFarewell` makes the last
 * calls, `vacate` drops the callbacks and leaves the stage, and `dropViews` releases the nodes.
 */
#include "host/shell/window.h"

#include <algorithm>
#include <utility>

#include "host/shell/page_runtime.h"
#include "host/shell/shell.h"
#include "host/view/node.h"

namespace kovira {
namespace {

/// What the tallest sheet leaves free below the status bar.
constexpr double SHEET_GAP = 10;

void enrolTree(NodeRoll& roll, Node& node) {
    roll.enrol(node);
    for (const auto& child : node.children()) {
        enrolTree(roll, *child);
    }
}

}  // namespace

// The input maps are cloned, so what the opener changes later does not reach the page.
Window::Window(Shell& shell, PageRuntime& runtime, const Destination& destination)
    : shell_(shell),
      runtime_(runtime),
      name_(destination.name),
      bundleId_(destination.bundleId),
      presentation_(destination.presentation),
      input_{destination.input.urlParams.clone(), destination.input.extraInitMap.clone()},
      surface_(std::make_shared<Node>()) {
    surface_->setStage(this);
}

// A callback may add another to the same deque. That invalidates iterators but not references to
// elements, so the loop goes by index and the running callback stays where it is.
template <class Callback, class... Arguments>
void Window::notify(const std::deque<Callback>& callbacks, const Arguments&... arguments) {
    // Those added on the way wait for the next occasion.
    for (std::size_t index = 0, count = callbacks.size(); index < count; ++index) {
        if (callbacks[index]) run([&] { callbacks[index](arguments...); });
    }
}

bool Window::isOpaque() const {
    return presentation_.kind == Presentation::Kind::Page || presentation_.kind == Presentation::Kind::Card;
}

Rect Window::frame() const {
    // A card fills the screen too: the native feed shows one item at a time.
    const Size screen = shell_.screen();
    if (presentation_.kind != Presentation::Kind::Sheet) return {0, 0, screen.width, screen.height};

    // With a screen of 800 and a status bar of 40, the tallest sheet is 750. One that asks for 900
    // gets 750, and so does one that gives no height; one that asks for 300 starts at 500.
    const double tallest = std::max(0.0, screen.height - shell_.device().statusBarHeight - SHEET_GAP);
    const double height = presentation_.height > 0 ? std::min(presentation_.height, tallest) : tallest;
    return {0, screen.height - height, screen.width, height};
}

Insets Window::safeArea() const {
    const Device& device = shell_.device();
    const Rect place = frame();
    // Only the overlap counts: under a status bar of 40, a window at 0 gets 40 and a sheet that
    // starts at 50 gets 0. The bottom inset never exceeds the window's height.
    return {.top = std::max(0.0, device.statusBarHeight - place.y),
            .bottom = std::min(device.homeIndicatorHeight, place.height)};
}

void Window::updateView(const Map& data) {
    // One clone serves all callbacks of this push, so they share it with each other but not with
    // the caller.
    notify(hooks_.updateView, data.clone());
}

void Window::add(const ViewHandle& root) {
    surface_->addChild(root.node().shared_from_this());
}

void Window::endEditing() {
    // The check keeps this window from lowering a keyboard that is up for another.
    if (shell_.keyboard().isUpFor(*this)) shell_.keyboard().lower();
}

void Window::onAppear(std::function<void()> callback) {
    hooks_.appear.push_back(std::move(callback));
}

void Window::onDisappear(std::function<void()> callback) {
    hooks_.disappear.push_back(std::move(callback));
}

void Window::onDestroy(std::function<void()> callback) {
    hooks_.destroy.push_back(std::move(callback));
}

void Window::onForeground(std::function<void()> callback) {
    hooks_.foreground.push_back(std::move(callback));
}

void Window::onKeyboard(std::function<void(bool, double)> callback) {
    hooks_.keyboard.push_back(std::move(callback));
}

void Window::onKeyboardFrame(std::function<void(double, double)> callback) {
    hooks_.keyboardFrame.push_back(std::move(callback));
}

void Window::onUpdateView(std::function<void(const Map&)> callback) {
    hooks_.updateView.push_back(std::move(callback));
}

Platform Window::platform() const {
    return shell_.device().platform;
}

TextEngine& Window::textEngine() {
    return shell_.backend().text;
}

PictureSource& Window::pictures() {
    return shell_.backend().pictures;
}

Scheduler& Window::scheduler() {
    return shell_.scheduler();
}

Context& Window::context() {
    return runtime_;
}

void Window::requestLayout() {
    // Only the first request since the last layout reaches the shell.
    if (!std::exchange(isLayoutRequested_, true)) shell_.requestLayout();
}

void Window::requestPaint() {
    shell_.requestPaint();
}

void Window::run(const std::function<void()>& callback) {
    runtime_.run(callback);
}

void Window::retain(std::shared_ptr<void> object) {
    runtime_.retain(std::move(object));
}

void Window::setFocus(InputNode* input) {
    if (!input) {
        endEditing();
    } else if (!isClosed_ && !shell_.stack().isCovered(*this)) {
        shell_.keyboard().raise(*this, *input);
    }
}

InputNode* Window::focusedInput() const {
    return shell_.keyboard().isUpFor(*this) ? shell_.keyboard().input() : nullptr;
}

bool Window::layOut() {
    const Size room = size();
    // Cleared before measuring, so a request made during this layout survives for the next pass.
    const bool wasRequested = std::exchange(isLayoutRequested_, false);
    if (!wasRequested && !surface_->needsLayout() && surface_->frame().size() == room) return false;

    surface_->measure(Constraint::exactly(room.width), Constraint::exactly(room.height));
    surface_->arrange({0, 0, room.width, room.height});
    return true;
}

void Window::appear() {
    // The state changes before the callbacks run, so a repeated call tells the page nothing. After
    // a disappearance they run again.
    if (std::exchange(presence_, Presence::Appeared) != Presence::Appeared) notify(hooks_.appear);
}

void Window::disappear() {
    // A window that has not appeared stays silent here, unlike in `sayFarewell`.
    if (presence_ != Presence::Appeared) return;
    presence_ = Presence::Disappeared;
    notify(hooks_.disappear);
}

void Window::enterForeground() {
    notify(hooks_.foreground);
}

void Window::keyboardMoved(bool isShown) {
    keyboardMoves_.push_back(isShown);
    // Reported in a later task, not within the call that moved the keyboard. If two moves wait,
    // the first task reports both and the second finds the list empty.
    runtime_.after(0, [this] { reportKeyboard(); });
}

void Window::reportKeyboard() {
    const double height = shell_.keyboard().height();
    // The list is emptied first, so a move caused by one of these callbacks waits for its own
    // task.
    for (const bool isShown : std::exchange(keyboardMoves_, {})) {
        // With a height of 300, showing reports 0 to 300 and hiding 300 to 0.
        if (platform() == Platform::IOS) notify(hooks_.keyboardFrame, isShown ? 0 : height, isShown ? height : 0);
        notify(hooks_.keyboard, isShown, height);
    }
}

void Window::sayFarewell() {
    endEditing();
    // Moves still waiting are reported now, since their task would come after `vacate` has dropped
    // the callbacks.
    reportKeyboard();
    // Even a page that closed before it could appear is told that it disappears.
    if (std::exchange(presence_, Presence::Disappeared) != Presence::Disappeared) notify(hooks_.disappear);
    notify(hooks_.destroy);
}

void Window::vacate() {
    markClosed();
    endEditing();
    surface_->setStage(nullptr);
    // Frees what the callbacks captured. A lease among it would otherwise keep the runtime from
    // ever being idle.
    hooks_ = {};
}

void Window::dropViews() {
    // What a late reply added has never been on the stage.
    enrolTree(nodes_, *surface_);
    // Reaches nodes that have left the tree but still live, as well as those in it.
    nodes_.dropCallbacks();
    // An empty surface without a stage, not null, so that later calls on the window still find
    // one.
    surface_ = std::make_shared<Node>();
}

}  // namespace kovira
