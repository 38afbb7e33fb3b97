/*
 * Runs a page's callbacks, delays, repeating timers and events on the shell's scheduler, and ends
 * them with the window. Callbacks go through `run`, which holds a lease, sends exceptions to the
 * journal and refuses once the page is torn down. The state only moves forward: `stop` ends
 * timers, listeners and window callbacks, and `tearDown` then frees views and retained objects.
 */
#include "host/shell/page_runtime.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "host/native/native_app.h"
#include "host/shell/journal.h"
#include "host/shell/scheduler.h"
#include "host/shell/shell.h"
#include "host/view/text_engine.h"

namespace kovira {
namespace {

/// Keeps a timer from ticking for ever within one instant.
constexpr double SHORTEST_INTERVAL = 0.001;

}  // namespace

// The window receives a runtime whose later members, such as the navigator, are not made yet, so
// its constructor may only keep the reference.
PageRuntime::PageRuntime(Shell& shell, const Destination& destination)
    : shell_(shell), window_(shell, *this, destination) {}

PageRuntime::~PageRuntime() = default;

void PageRuntime::run(const std::function<void()>& callback) {
    // A page that is merely stopped still runs callbacks, such as a delay that falls due late.
    if (state_ == State::TornDown || !callback) return;
    const auto keptAlive = lease();
    try {
        callback();
    } catch (const std::exception& error) {
        shell_.journal().errorRaised(error.what());
    } catch (...) {
        shell_.journal().errorRaised("Unknown exception");
    }
}

void PageRuntime::after(double seconds, std::function<void()> callback) {
    // The queued task holds a lease, so the runtime does not count as idle until the task has run
    // or been dropped.
    shell_.scheduler().after(seconds, [page = lease(), callback = std::move(callback)] { page->run(callback); });
}

Timer PageRuntime::repeat(double interval, long count, std::function<void()> callback) {
    if (state_ != State::Running || (count <= 0 && count != Timer::FOREVER)) return {};

    // A handle's `stop` only clears the flag, so ended timers leave the list here.
    std::erase_if(repetitions_, [](const auto& repetition) { return !repetition->isRunning; });
    const auto repetition =
        std::make_shared<Repetition>(Repetition{std::max(SHORTEST_INTERVAL, interval), count, std::move(callback)});
    repetitions_.push_back(repetition);
    scheduleTick(repetition);
    // The pointer aims at the flag but shares ownership of the whole repetition, so a handle may
    // outlive the runtime.
    return Timer(std::shared_ptr<bool>(repetition, &repetition->isRunning));
}

void PageRuntime::scheduleTick(const std::shared_ptr<Repetition>& repetition) {
    // It takes no lease: a timer that still runs has a runtime.
    shell_.scheduler().after(repetition->interval, [this, repetition] {
        if (repetition->isRunning) tick(repetition);
    });
}

void PageRuntime::tick(const std::shared_ptr<Repetition>& repetition) {
    // A count of 2 goes to 1, then to 0, which gives two calls. During the last one the handle
    // already reads as not running.
    if (repetition->remaining != Timer::FOREVER && --repetition->remaining == 0) repetition->isRunning = false;
    run(repetition->callback);
    // Asked after the callback, since that may have stopped the timer.
    if (repetition->isRunning) scheduleTick(repetition);
}

const Clock& PageRuntime::clock() const {
    return shell_.scheduler();
}

const Device& PageRuntime::device() const {
    return shell_.device();
}

const Addresses& PageRuntime::addresses() const {
    return shell_.addresses();
}

Size PageRuntime::measureText(std::string_view text, Font font, double maxWidth) {
    const Paragraph paragraph{.spans = {Span{std::string(text)}}, .font = font, .maxLines = 0};
    return shell_.backend().text.layOut(paragraph, maxWidth)->size();
}

void PageRuntime::track(std::string_view name, const Map& fields) {
    shell_.journal().tracked(std::string(name), fields.clone());
}

Native& PageRuntime::native() {
    if (!native_) native_ = shell_.backend().nativeApp.connect(*this);
    return *native_;
}

HttpTransport& PageRuntime::transport() {
    return shell_.backend().transport;
}

Media& PageRuntime::media() {
    return shell_.backend().media;
}

void PageRuntime::retain(std::shared_ptr<void> object) {
    objects_.push_back(std::move(object));
}

void PageRuntime::post(std::string_view name, const std::optional<Map>& envelope) {
    // The journal gets its own copy, taken before a listener can change the map.
    shell_.journal().eventPosted(std::string(name), envelope ? std::optional(envelope->clone()) : std::nullopt);
    shell_.events().post(name, envelope.value_or(Map()));
    if (name == CLOSE_DIALOG_FRAGMENT) navigator_.close();
}

void PageRuntime::listen(std::string_view name, Listener listener) {
    if (state_ == State::Running) shell_.events().listen(*this, name, std::move(listener));
}

void PageRuntime::removeListeners(std::string_view name) {
    shell_.events().removeListeners(*this, name);
}

void PageRuntime::stop() {
    // Comes first, so that nothing released below can add a listener or a timer. When `tearDown`
    // calls, TornDown stays.
    if (state_ == State::Running) state_ = State::Stopped;
    shell_.events().removeListeners(*this);
    for (const auto& repetition : std::exchange(repetitions_, {})) {
        repetition->isRunning = false;
        // A queued tick or a handle may keep the repetition, but no longer what its callback
        // captured.
        repetition->callback = nullptr;
    }
    window_.vacate();
}

void PageRuntime::tearDown() {
    state_ = State::TornDown;
    stop();
    window_.dropViews();
    while (!objects_.empty()) {
        // Off the list before it dies, in case its destructor adds to the list.
        const std::shared_ptr<void> youngest = std::move(objects_.back());
        objects_.pop_back();
    }
    // These are bare pointers, so clearing them destroys nothing.
    instances_.clear();
    native_.reset();
}

}  // namespace kovira
