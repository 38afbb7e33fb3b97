/*
 * Acts as the user of a shell: finds things on the screen, touches them and lets the app settle.
 * Searches start from `sightings`, which `find` narrows to the reachable places of a name and
 * `mainList` to one vertical list. `wait` moves the scheduler's clock from one due task to the
 * next, and `finishWork` has outstanding work done in between. An action that finds nothing to act
 * on returns `NotFound`, and a touch or text that nothing takes is `Ignored`.
 */
#include "desktop/drive/driver.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "host/shell/scheduler.h"
#include "host/view/input_node.h"
#include "host/view/touch_tracker.h"

namespace kovira::desktop {
namespace {

using Kind = Sighting::Kind;

constexpr double STRIDE_POINTS = 40;
constexpr int SWIPE_MOVES = 10;
/// Longer than any list takes to spring back.
constexpr double MAX_COAST_SECONDS = 3;

bool isAlert(const Window& window) {
    return window.name() == "KVAlert" || window.name() == "Alert";
}

// A node counts as within itself. A null node is within nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) {
        node = node->parent();
    }
    return node != nullptr;
}

/// Whether a view with a ground of its own, here or below, lies over the point, which is in the parent's coordinates.
bool paintsOver(const Node& node, Point point) {
    if (!node.isShown() || node.style().opacity <= 0) return false;
    const bool isInside = node.frame().contains(point);
    if (isInside && node.style().background.alpha > 0) return true;
    // Without clipping, children may reach beyond the frame, so they are searched even when the
    // point is outside it.
    if (!isInside && node.style().clipsChildren) return false;
    return std::ranges::any_of(node.children(),
                               [&](const auto& child) { return paintsOver(*child, point - node.frame().origin()); });
}

/// Whether a later view both hides the node at the point and takes the touch there.
bool isCovered(const Node& node, Node& surface, Point point) {
    // The point is in the window's coordinates. If nothing takes a touch there, the target is null
    // and the node does not count as covered.
    const Node* target = tapTargetAt(surface, point);
    for (const Node* branch = &node; const Node* parent = branch->parent(); branch = parent) {
        // Later children lie on top, so only siblings after the branch can cover it, and this is
        // repeated at each ancestor. The loop needs no test for the end, as the branch is itself
        // among its parent's children. Both conditions count: a see-through view that takes
        // touches is no cover, nor is a painted one that lets them by.
        for (auto sibling = parent->children().rbegin(); sibling->get() != branch; ++sibling) {
            if (isWithin(target, **sibling) && paintsOver(**sibling, point - parent->toWindow({}))) return true;
        }
    }
    return false;
}

}  // namespace

void Driver::wait(double seconds) {
    Scheduler& scheduler = shell_.scheduler();
    // The end is fixed beforehand, however many stops there are. Waiting 1 second from 10 with a
    // task due at 10.4 advances by 0.4, then by the remaining 0.6. A task due exactly at 11 is
    // left to the last advance.
    const double end = scheduler.now() + seconds;
    finishWork();
    // The clock stands still while work is out, so that no outcome depends on how fast the machine is.
    for (auto due = scheduler.nextDue(); due && *due < end; due = scheduler.nextDue()) {
        scheduler.advance(*due - scheduler.now());
        finishWork();
    }
    scheduler.advance(end - scheduler.now());
    finishWork();
}

void Driver::finishWork() {
    Scheduler& scheduler = shell_.scheduler();
    shell_.layOut();
    scheduler.advance(0);
    while (scheduler.hasWork()) {
        // Sleeps until Qt has an event, rather than spinning. Advancing by 0 then lets the
        // scheduler go on without moving the clock. The loop ends only when no work is out.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        scheduler.advance(0);
    }
}

Driver::Outcome Driver::tap(std::string_view name) {
    const std::vector<Point> places = find(name);
    // Where several places bear the name, the topmost is tapped, as `find` sorts them by height.
    return places.empty() ? Outcome::NotFound : tapAt(places.front());
}

Driver::Outcome Driver::hold(std::string_view name) {
    const std::vector<Point> places = find(name);
    if (places.empty()) return Outcome::NotFound;
    holdAt(places.front());
    return Outcome::Done;
}

Driver::Outcome Driver::tapAt(Point point) {
    const Window* window = shell_.windowAt(point);
    // Decided before the press, because the touch itself may change or close what is there.
    const bool isTaken =
        window && !shell_.isInputBlocked() && tapTargetAt(window->surface(), point - window->frame().origin());
    shell_.press(point);
    shell_.release(point);
    settle();
    return isTaken ? Outcome::Done : Outcome::Ignored;
}

void Driver::holdAt(Point point) {
    shell_.press(point);
    wait(TouchTracker::LONG_PRESS_SECONDS);
    shell_.release(point);
    settle();
}

Driver::Outcome Driver::type(std::string_view text) {
    if (!shell_.focusedInput()) {
        const std::vector<Sighting> inView = sightings();
        const auto first = std::ranges::find(inView, Kind::Input, &Sighting::kind);
        if (first == inView.end()) return Outcome::NotFound;
        tapAt(first->box.center());
    }
    // Asked again, since the tap need not have given the focus to an input.
    InputNode* input = shell_.focusedInput();
    if (!input) return Outcome::Ignored;
    input->edit(text);
    settle();
    return Outcome::Done;
}

Driver::Outcome Driver::pressReturn() {
    if (!shell_.focusedInput()) return Outcome::NotFound;
    shell_.pressReturn();
    settle();
    return Outcome::Done;
}

Driver::Outcome Driver::scroll(double points) {
    const auto list = mainList();
    if (!list) return Outcome::NotFound;
    moveInStrides(*list->node, points, &Scrollable::scrollBy);
    settle();
    return Outcome::Done;
}

Driver::Outcome Driver::drag(double points) {
    const auto list = mainList();
    if (!list) return Outcome::NotFound;
    Scrollable& scrollable = *list->node->scrollable();
    scrollable.beginDrag();
    moveInStrides(*list->node, points, &Scrollable::dragBy);
    scrollable.endDrag(0);
    settle();
    // Lets a list pulled beyond its end spring back. The limit ends this for one that goes on
    // coasting, and so does the list leaving the stage.
    for (double waited = 0; list->node->stage() && scrollable.isCoasting() && waited < MAX_COAST_SECONDS;
         waited += STEP_SECONDS) {
        settle();
    }
    return Outcome::Done;
}

void Driver::moveInStrides(Node& list, double points, void (Scrollable::*move)(double)) {
    // Equal strides of at most 40 points: 100 points make 3 strides of 33.3. For 0 points there
    // are none, so the division below is not reached. The screen is laid out after each, and the
    // loop stops if the list leaves the stage.
    const double strides = std::ceil(std::abs(points) / STRIDE_POINTS);
    for (double stride = 0; stride < strides && list.stage(); ++stride) {
        (list.scrollable()->*move)(points / strides);
        shell_.layOut();
    }
}

void Driver::swipe(Point from, Point by) {
    shell_.press(from);
    for (int move = 1; move <= SWIPE_MOVES; ++move) {
        wait(Scheduler::FRAME_SECONDS);
        // Moving by 200 points passes 20, 40 and so on up to 200, a frame apart. The last move is
        // already where the finger is lifted.
        shell_.move(from + Point{by.x * move / SWIPE_MOVES, by.y * move / SWIPE_MOVES});
    }
    shell_.release(from + by);
    settle();
}

void Driver::back() {
    shell_.back();
    settle();
}

std::vector<Sighting> Driver::sightings() const {
    std::vector<Sighting> all;
    // Goes from the top window down to the first that is no alert. Each window's sightings are put
    // in front, so with a page below an alert the page's come first.
    for (auto window = shell_.windows().rbegin(); window != shell_.windows().rend(); ++window) {
        const std::vector<Sighting> inWindow = survey(**window);
        all.insert(all.begin(), inWindow.begin(), inWindow.end());
        if (!isAlert(**window)) break;
    }
    return all;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> texts;
    for (const Sighting& sighting : sightings()) {
        if ((sighting.kind == Kind::Text || sighting.kind == Kind::Input) && !sighting.name.empty())
            texts.push_back(sighting.name);
    }
    return texts;
}

std::vector<Point> Driver::find(std::string_view name) const {
    std::vector<Point> places;
    for (const Sighting& sighting : sightings()) {
        if (sighting.kind != Kind::Scroller && sighting.name == name && isReachable(sighting))
            places.push_back(sighting.box.center());
    }
    // Stable, so places of equal height keep the order in which they were sighted.
    std::ranges::stable_sort(places, {}, &Point::y);
    return places;
}

// Only the centre counts, as that is where the touch goes: a view covered at its edge is still
// reachable. Another window over the centre rules it out.
bool Driver::isReachable(const Sighting& sighting) const {
    const Point middle = sighting.box.center();
    const Window* window = shell_.windowAt(middle);
    return window && sighting.node->stage() == window &&
           !isCovered(*sighting.node, window->surface(), middle - window->frame().origin());
}

std::optional<Sighting> Driver::mainList() const {
    std::vector<Sighting> lists = sightings();
    std::erase_if(lists, [](const Sighting& sighting) {
        // The kind is tested first, so that only scrollers are asked for their `scrollable`.
        return sighting.kind != Kind::Scroller || !sighting.node->scrollable()->scrollsAlong(Axis::Vertical);
    });
    // `std::ranges::max` must not be given an empty range. Of lists with equal area it takes the
    // first.
    if (lists.empty()) return std::nullopt;
    return std::ranges::max(lists, {}, [](const Sighting& list) { return list.box.width * list.box.height; });
}

}  // namespace kovira::desktop
