/*
 * Opens and closes windows, passes on the user's touches and keys, and keeps the visible windows
 * laid out. `launch` makes a runtime, puts its window on the stack and runs the page's entry;
 * `close` only marks the window and leaves the rest to a later task, `destroy`. After each
 * scheduler task and each touch, `settle` cancels a touch that has lost its target, lays out, and
 * frees the runtimes that nobody holds any more.
 */
#include "host/shell/shell.h"

#include <algorithm>
#include <set>
#include <utility>

#include "host/native/native_app.h"
#include "host/shell/journal.h"
#include "host/shell/page_runtime.h"
#include "host/shell/scheduler.h"
#include "host/view/image.h"
#include "host/view/input_node.h"

namespace kovira {
namespace {

/// Callbacks that run during a layout may ask for another. One that always does must not hang the app.
constexpr int MAX_LAYOUT_PASSES = 16;

/// The destination flag of an event that is meant for the pages.
constexpr int TO_PAGES = 8;

}  // namespace

Shell::Shell(Backend backend, Device device, Size screen, Addresses addresses, std::vector<Bundle> bundles)
    : backend_(backend),
      device_(device),
      screen_(screen),
      addresses_(std::move(addresses)),
      catalogue_(std::move(bundles)),
      stack_(backend.scheduler),
      events_(backend.scheduler),
      keyboard_(device_,
                [this] {
                    if (display_) display_->focusChanged();
                    requestPaint();
                }),
      finger_(*this) {
    // The overlay is in neither the stack nor `runtimes_`, so `windows` does not list it and
    // `freeIdleRuntimes` cannot free it.
    overlay_ = std::make_shared<PageRuntime>(*this, Destination{"overlay", {}, Presentation::dialog()});
    setImageHost(addresses_.imageHost);
    scheduler().onTaskDone([this] { settle(); });
    backend_.nativeApp.attach(this);
}

Shell::~Shell() {
    // Cleared first, so that the teardown below asks no display to paint.
    display_ = nullptr;
    scheduler().onTaskDone({});
    backend_.nativeApp.attach(nullptr);
    // Drops the queued tasks with the leases they hold, before the pages go.
    scheduler().clear();
    for (const auto& runtime : std::exchange(runtimes_, {})) {
        runtime->tearDown();
    }
    overlay_->tearDown();
    // Destructors run by the teardown may have queued tasks that point to this shell, which the
    // scheduler outlives.
    scheduler().clear();
}

std::weak_ptr<Window> Shell::open(const Route& route, Animation animation) {
    if (route.empty()) return {};
    journal().routeOpened(route.clone());
    if (const auto destination = catalogue_.resolve(route)) return launch(*destination, animation);

    // The native app may open windows of its own in response. With 2 open before, the first new
    // one is at index 2; closing waits for a later task, so the earlier ones keep their places.
    const std::size_t count = windows().size();
    backend_.nativeApp.openRoute(route);
    return windows().size() > count ? windows()[count] : nullptr;
}

std::weak_ptr<Window> Shell::openEntry(std::string_view target, const PageInput& input) {
    std::optional<Destination> destination = catalogue_.find(target);
    if (!destination) return {};
    // `find` returns a copy, so the catalogue's own destination keeps its input.
    destination->input = input;
    return launch(*destination, Animation::Default);
}

std::optional<std::string> Shell::findEntry(std::string_view target) const {
    const std::optional<Destination> destination = catalogue_.find(target);
    return destination ? std::optional(destination->name) : std::nullopt;
}

std::weak_ptr<Window> Shell::present(std::string name, Presentation presentation, const Builder& build,
                                     Animation animation) {
    return launch({std::move(name), build, presentation}, animation);
}

std::weak_ptr<Window> Shell::launch(const Destination& destination, Animation animation) {
    // Whatever comes up, even an action sheet, would lie under the keyboard.
    keyboard_.lower();

    // A copy of the pointer, not a reference into the list: the entry may open another window and
    // make the list reallocate.
    const auto runtime = runtimes_.emplace_back(std::make_shared<PageRuntime>(*this, destination));
    // Points to the window but owns the runtime, so the stack's hold on the window keeps the
    // runtime from being idle.
    const std::shared_ptr<Window> window(runtime, &runtime->window());
    stack_.push(window);
    if (destination.main) runtime->run([&] { destination.main(*runtime); });
    // A card opened without data keeps the state its entry built.
    const bool cardData = destination.presentation.kind == Presentation::Kind::Card && !window->extraInitMap().empty();
    // Comes after the entry has run, since that is where the page adds its `onUpdateView`
    // callbacks.
    if (cardData) window->updateView(window->extraInitMap());

    // Only this window: the callback of another may still be running.
    window->layOut();
    if (display_) display_->windowOpened(*window, animation);
    requestPaint();
    stack_.announceLater();
    return window;
}

void Shell::close(Window& window, Animation animation) {
    if (window.isClosed() || &window == &overlay()) return;
    // Marked at once, so a second close before the task runs does nothing.
    window.markClosed();
    // The bare reference holds because the stack keeps the window until `destroy` removes it.
    scheduler().post([this, &window, animation] { destroy(window, animation); });
}

void Shell::closeAll() {
    // Top first. `close` only marks and queues, so the list does not change during the walk.
    std::for_each(windows().rbegin(), windows().rend(), [this](const auto& window) { close(*window); });
}

void Shell::destroy(Window& window, Animation animation) {
    finger_.cancelIfOutOfReach();
    if (display_) display_->windowClosing(window, animation);
    stack_.remove(window);
    // Must come before `stop`, which drops the callbacks that the farewell calls. The runtime
    // stays in `runtimes_` meanwhile, and is torn down by a later `settle` once no lease is left.
    window.sayFarewell();
    window.runtime().stop();
    requestPaint();
    stack_.announceLater();
}

Window& Shell::overlay() const {
    return overlay_->window();
}

void Shell::postEvent(std::string_view name, const Map& envelope) {
    events_.post(name, envelope);
}

void Shell::press(Point point) {
    // Brings the views to their current places, so that the press finds what is really under the
    // point.
    layOut();
    finger_.press(point);
    settle();
}

void Shell::move(Point point) {
    finger_.move(point);
    settle();
}

void Shell::release(Point point) {
    finger_.release(point);
    settle();
}

void Shell::back() {
    if (isInputBlocked_) return;
    if (keyboard_.input()) {
        keyboard_.lower();
    } else if (Window* const top = stack_.top(); top && top->isBackKeyEnabled()) {
        close(*top);
    }
}

void Shell::leaveApp() {
    setInForeground(false);
}

void Shell::returnToApp() {
    setInForeground(true);
}

void Shell::setInForeground(bool isInForeground) {
    if (std::exchange(isInForeground_, isInForeground) == isInForeground) return;
    requestPaint();
    // Later, since a page may leave the app from one of its callbacks.
    scheduler().post([this, isInForeground] {
        finger_.cancel();
        stack_.setInForeground(isInForeground);
    });
}

void Shell::resize(Size screen) {
    if (std::exchange(screen_, screen) == screen) return;
    if (device_.screenSize) device_.screenSize = screen;
    layOut();
    if (device_.platform == Platform::Android) announceScreenSize();
}

void Shell::announceScreenSize() {
    // A page heeds only the event that names its own bundle.
    std::set<int> bundleIds;
    for (const auto& window : windows()) {
        if (window->bundleId() != 0) bundleIds.insert(window->bundleId());
    }
    for (const int id : bundleIds) {
        postEvent(ANDROID_CONFIG_CHANGE, {{"dst_l_evn", TO_PAGES}, {"event_msg", Map{{"bid", std::to_string(id)}}}});
    }
}

Window* Shell::windowAt(Point point) const {
    if (tapTargetAt(overlay().surface(), point)) return &overlay();
    if (windows().empty() || keyboardFrame().contains(point)) return nullptr;
    // Only the top window is asked, so a touch beside a sheet does not fall through to the page
    // below.
    Window& top = *windows().back();
    return top.frame().contains(point) ? &top : nullptr;
}

Rect Shell::keyboardFrame() const {
    if (!keyboard_.input()) return {};
    // On a screen 800 high, a keyboard of 300 starts at 500.
    return {0, screen_.height - keyboard_.height(), screen_.width, keyboard_.height()};
}

void Shell::pressReturn() {
    if (isInputBlocked_ || !keyboard_.input()) return;
    // The page's callback may remove the input from its window, which could otherwise destroy it
    // during the call.
    const auto keptAlive = keyboard_.input()->shared_from_this();
    keyboard_.input()->pressReturn();
    settle();
}

// During a layout no task is needed, because the loop in `layOut` makes another pass.
void Shell::requestLayout() {
    // A change made outside any task, as by typing, needs a task to be followed by a layout.
    if (!isLayingOut_) scheduler().post([] {});
}

void Shell::requestPaint() {
    if (display_) display_->needsPaint();
}

void Shell::settle() {
    finger_.cancelIfOutOfReach();
    layOut();
    freeIdleRuntimes();
}

void Shell::layOut() {
    // A callback that asks for a layout from within one returns here, and the outer loop picks up
    // its change.
    if (std::exchange(isLayingOut_, true)) return;
    int passes = 0;
    // Ends with a pass that changes nothing. At the limit, what is left waits for the next layout.
    while (passes < MAX_LAYOUT_PASSES && layOutOnce()) {
        ++passes;
    }
    isLayingOut_ = false;
    if (passes > 0) requestPaint();
}

bool Shell::layOutOnce() {
    bool hasChanged = false;
    // By index, since a callback may put up an alert.
    for (std::size_t index = windows().size() - visibleWindows().size(); index < windows().size(); ++index) {
        hasChanged |= windows()[index]->layOut();
    }
    // The overlay stands on the left so that it is laid out even when another window has changed.
    return overlay().layOut() || hasChanged;
}

void Shell::freeIdleRuntimes() {
    // The stack's hold on an open window counts as a lease. One runtime's end may release another.
    const auto isIdle = [](const auto& runtime) { return runtime.use_count() == 1; };
    for (auto idle = std::ranges::find_if(runtimes_, isIdle); idle != runtimes_.end();
         idle = std::ranges::find_if(runtimes_, isIdle)) {
        // Taken off the list before its teardown, whose destructors may change the list. The
        // search then starts afresh for the same reason.
        const std::shared_ptr<PageRuntime> runtime = std::move(*idle);
        runtimes_.erase(idle);
        runtime->tearDown();
    }
}

}  // namespace kovira
