/*
 * Builds the toast and the spinner once, hidden, in the shell's overlay, and afterwards only
 * shows, hides and turns them. Whether loading is on is read back from the indicator itself, so
 * there is no second flag to keep in step.
 */
#include "desktop/native/hud.h"

#include "host/shell/context.h"
#include "host/shell/shell.h"

namespace kovira::desktop {
namespace {

constexpr Color PLATE{58, 58, 60, 0.96};
constexpr int SPOKES = 8;
constexpr double DEGREES_PER_SPOKE = 360.0 / SPOKES;
constexpr double SECONDS_PER_SPOKE = 0.1;
constexpr double SPINNER_SIDE = 34;

/// A bar at the top of a square that is turned about its centre. The later a spoke, the brighter.
View spoke(int number) {
    const Color color = WHITE.withAlpha(static_cast<double>(number) / SPOKES);
    return ZStack{View().size(3.5, 10).round().background(color).gravity(CenterHorizontal)}
        .size(SPINNER_SIDE, SPINNER_SIDE)
        .rotation(number * DEGREES_PER_SPOKE);
}

}  // namespace

Hud::Hud(Shell& shell) : shell_(shell), context_(shell.overlay().context()) {
    for (int number = 1; number <= SPOKES; ++number) {
        spinner_.add(spoke(number));
    }
    indicator_.add(spinner_.gravity(Center)).size(84, 84).radius(14).background(PLATE).gone();
    message_.lines(8).align(Center).lineSpacing(2).maxWidth(290).padding(11, 18, 11, 18).radius(12).background(PLATE);
    message_.gone();
    shell.overlay().add(VStack{indicator_, message_}.spacing(16).alignChildren(CenterHorizontal).gravity(Center));
}

void Hud::showMessage(std::string_view text, double seconds) {
    if (text.empty()) return;
    message_.text(text).gone(false);
    context_.after(seconds, [this, number = ++messageCount_] {
        // With messages at 0 and 1 seconds, the first timer, at 2, finds the count at 2 rather
        // than 1 and leaves the newer message up until 3.
        if (number == messageCount_) message_.gone();
    });
}

void Hud::setLoading(bool isLoading) {
    // Calls do not nest: one false ends however many trues.
    if (isLoading == this->isLoading()) return;
    indicator_.gone(!isLoading);
    shell_.setInputBlocked(isLoading);
    spin_.stop();
    if (!isLoading) return;
    spin_ = context_.repeat(SECONDS_PER_SPOKE, Timer::FOREVER, [this, step = 0]() mutable {
        // Turns by whole spokes, 45 degrees each, so the bars keep their places and only the
        // brightness seems to travel, once round in 0.8 seconds.
        step = (step + 1) % SPOKES;
        spinner_.rotation(step * DEGREES_PER_SPOKE);
    });
}

}  // namespace kovira::desktop
