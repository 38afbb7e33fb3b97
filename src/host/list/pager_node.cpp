/*
 * Shows one page at a time and turns between them by drag, wheel, clock or request. Turns end in
 * `moveTo`, which sets `place_`, starts a glide or jumps, restarts the clock and reports the new
 * page. The scroller's position trails `place_` during a glide, and `arrangeContent` derives the
 * cells in view from that position. Counting waits for the first layout, unless `reload` is called
 * before.
 */
#include "host/list/pager_node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/list/page_calls.h"

namespace kovira {
namespace {

/// A release at so many points a second turns the page, however short the drag.
constexpr double FLICK_SPEED = 300;
/// A page of which less than this share shows is not in view.
constexpr double SLIVER = 1e-6;

}  // namespace

PagerNode::PagerNode() {
    changeStyle().clipsChildren = true;
}

void PagerNode::setPageCount(std::function<int()> count) {
    pageCount_ = std::move(count);
    needsCount_ = true;
    invalidateLayout();
}

void PagerNode::setSwipes(bool swipes) {
    swipes_ = swipes;
    // A drag under way is given up, and the pager glides back to where it rested.
    if (!swipes && scroller_.isDragged()) moveTo(place_, true);
}

void PagerNode::setLoops(bool loops) {
    // Brings the place back to the first round while the old setting still tells the page: of 5
    // pages, place 7 is page 3 and becomes place 2.
    place_ = currentPage() - 1;
    loops_ = loops;
    rest();
}

void PagerNode::setAutoAdvance(double seconds) {
    advanceSeconds_ = seconds;
    awaitAdvance();
}

void PagerNode::reload() {
    const auto keepAlive = shared_from_this();
    const int before = currentPage();
    takeCount();
    cells_.markStale();
    rest();
    awaitAdvance();
    reportMoveFrom(before);
}

void PagerNode::scrollToPage(int page, bool animated) {
    // Until the pages have been counted, any of them may exist.
    const int last = needsCount_ && !wraps() ? page : count_;
    // Moves by the difference between pages, so a looping pager stays in its round: from place 7,
    // page 3 of 5, a call for page 5 leads to place 9.
    moveTo(place_ + std::max(1, std::min(page, last)) - currentPage(), animated);
}

void PagerNode::dropCallbacks() {
    Node::dropCallbacks();
    scroller_.stop();
    nextAdvance_.cancel();
    pageCount_ = nullptr;
    onPageSelected_ = nullptr;
    cells_.clear();
}

void PagerNode::beginDrag() {
    scroller_.beginDrag();
}

void PagerNode::endDrag(double velocity) {
    if (!scroller_.isDragged()) return;
    const double pages = pageWidth_ > 0 ? scroller_.position() / pageWidth_ : place_;
    // Dragged to 1.2 pages, a release at 400 goes on to place 2, while one at 100 or -400 goes
    // back to 1.
    const double goal = velocity > FLICK_SPEED    ? std::ceil(pages)
                        : velocity < -FLICK_SPEED ? std::floor(pages)
                                                  : std::round(pages);
    moveTo(static_cast<int>(goal), true, velocity);
}

void PagerNode::scrollBy(double distance) {
    if (distance != 0 && scroller_.isAtRest()) moveTo(place_ + (distance > 0 ? 1 : -1), true);
}

Size PagerNode::measureContent(Constraint width, Constraint height) {
    // Takes all the room offered, and none along a side that is unbounded.
    const auto offered = [](Constraint room) { return std::isfinite(room.size) ? room.size : 0; };
    return {offered(width), offered(height)};
}

void PagerNode::arrangeContent(const Rect& box) {
    const auto keepAlive = shared_from_this();
    if (!stage() || layout().gone) return;
    if (std::exchange(needsCount_, false)) reload();
    // The position is in points, so a new width needs it set again from `place_`.
    if (std::exchange(pageWidth_, box.width) != box.width) rest();

    // A page may move or reload the pager as it is filled. That takes another layout, and this one ends as it began.
    const double position = scroller_.position();
    const std::vector<int> places = placesInView();
    cells_.keepOnly(places);
    for (const int place : places) {
        // Checked for each page, since filling the one before may have removed the pager or
        // emptied it.
        if (stage() && count_ > 0 && !cells_.isFresh(place)) cells_.show(place, {1, pageAt(place)});
    }
    for (const auto& [place, entry] : cells_.entries()) {
        if (stage()) entry.cell.node->arrange(box.moved({place * pageWidth_ - position, 0}));
    }
}

void PagerNode::enteredStage() {
    rest();
    awaitAdvance();
}

void PagerNode::leavingStage() {
    nextAdvance_.cancel();
    scroller_.stop();
}

double PagerNode::nearestRest(double position) {
    // Five pages of 300 keep the position between 0 and 1200; a looping pager has no ends.
    return wraps() ? position : std::clamp(position, 0.0, std::max(0, count_ - 1) * pageWidth_);
}

int PagerNode::pageAt(int place) const {
    // The remainder of a negative place is negative, hence the added count: of 5 pages, place -1
    // gives 4 and so page 5.
    return 1 + (wraps() ? (place % count_ + count_) % count_ : place);
}

std::vector<int> PagerNode::placesInView() const {
    if (pageWidth_ <= 0) return {};
    const double pages = scroller_.position() / pageWidth_;
    std::vector<int> places;
    // At 2.4 pages, places 2 and 3 are in view; at exactly 2, only place 2.
    for (int place = static_cast<int>(std::floor(pages + SLIVER)); place < pages + 1 - SLIVER; ++place) {
        if (wraps() || (place >= 0 && place < count_)) places.push_back(place);
    }
    return places;
}

void PagerNode::takeCount() {
    // Read under the old count, then fitted into the new one: page 5 becomes page 3 if only 3 are
    // left. With no pages, the place is 0.
    const int page = currentPage();
    int count = 0;
    if (pageCount_) runPageCode(*this, [&] { count = pageCount_(); });
    count_ = std::max(0, count);
    place_ = std::max(1, std::min(page, count_)) - 1;
}

void PagerNode::moveTo(int place, bool animated, double velocity) {
    const auto keepAlive = shared_from_this();
    const int before = currentPage();
    place_ = wraps() || needsCount_ ? place : std::max(0, std::min(place, count_ - 1));
    if (animated && stage() && pageWidth_ > 0) {
        // The goal is a function, so it can take in a width or place that changes on the way.
        scroller_.glide([this] { return place_ * pageWidth_; }, velocity);
    } else {
        rest();
    }
    awaitAdvance();
    reportMoveFrom(before);
}

void PagerNode::rest() {
    scroller_.stop();
    scroller_.place(place_ * pageWidth_);
    invalidateLayout();
}

void PagerNode::reportMoveFrom(int page) {
    // Compares pages, not places, and is called as a glide starts, not when it ends.
    if (currentPage() != page) tell(*this, onPageSelected_, currentPage());
}

void PagerNode::awaitAdvance() {
    if (!stage() || advanceSeconds_ <= 0 || count_ < 2) return nextAdvance_.cancel();
    nextAdvance_.set(stage()->scheduler(), advanceSeconds_, [this] {
        // During a drag, the clock starts over with a full interval.
        if (scroller_.isDragged()) return awaitAdvance();
        // Without looping, the last page is followed by a glide back to the first. `moveTo` sets
        // the clock for the next turn.
        moveTo(wraps() ? place_ + 1 : (place_ + 1) % count_, true);
    });
}

}  // namespace kovira
