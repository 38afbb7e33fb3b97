#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/drive/sighting.h"
#include "host/shell/shell.h"
#include "host/view/scrollable.h"

namespace kovira::desktop {

/// Uses the phone as a person would: finds things by their text, and touches them through the real layout. It owns
/// the clock. Each step ends by settling.
class Driver {
public:
    /// What became of a step.
    enum class Outcome {
        /// There was nothing of that name within reach.
        NotFound,
        /// It was touched, but is disabled, has no handler, or lies under the loading indicator.
        Ignored,
        Done,
    };

    static constexpr double STEP_SECONDS = 0.1;

    explicit Driver(Shell& shell) : shell_(shell) {}

    /// Lets `STEP_SECONDS` pass, and waits for outstanding requests and pictures.
    void settle() { wait(STEP_SECONDS); }
    /// Moves the pages' clock, without sleeping.
    void wait(double seconds);

    /// Touches the topmost label, link or input with exactly that text, or picture with that file name.
    Outcome tap(std::string_view name);
    Outcome hold(std::string_view name);
    Outcome tapAt(Point point);
    void holdAt(Point point);
    /// Replaces the text of the focused input, else of the first.
    Outcome type(std::string_view text);
    Outcome pressReturn();
    /// Moves the main list as the wheel does: positive is on down the content, and it stops at either end.
    Outcome scroll(double points);
    /// Moves the main list as a finger does, beyond its ends too, and lets go.
    Outcome drag(double points);
    /// Draws a finger across the screen.
    void swipe(Point from, Point by);
    void back();

    /// All that is in view in the top window and any alert over it.
    std::vector<Sighting> sightings() const;
    /// The texts among that.
    std::vector<std::string> texts() const;
    /// The middles of all things of that name that a finger can reach, from the top of the screen down.
    std::vector<Point> find(std::string_view name) const;

private:
    void finishWork();
    bool isReachable(const Sighting& sighting) const;
    std::optional<Sighting> mainList() const;
    /// Hands the distance to the main list in strides short enough for every row to come into view.
    void moveInStrides(Node& list, double points, void (Scrollable::*move)(double));

    Shell& shell_;
};

}  // namespace kovira::desktop
