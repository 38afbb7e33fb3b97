/*
 * Runs a scrolling list in which just the rows in view have cells. Requests from the page pass
 * through `whenFree`, which runs them at once or queues them while `isBusy_` shows that the page
 * is being asked or is filling cells. They also invalidate the layout; `measureContent` and
 * `arrangeContent` then take new rows, fill and measure cells through `updateCells`, and correct
 * the offset as true sizes replace estimates. `arrangeContent` goes on to place the cells, run the
 * queued requests and deliver the reports, in that order.
 */
#include "host/list/list_node.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "host/list/page_calls.h"

namespace kovira {
namespace {

bool hasScrollingAncestor(const Node& node, Axis axis) {
    // The walk starts at the parent, so the node itself does not count.
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (above->scrollable() && above->scrollable()->scrollsAlong(axis)) return true;
    }
    return false;
}

}  // namespace

ListNode::ListNode() {
    // Cells partly in view are arranged past the edges of the box and have to be cut off there.
    changeStyle().clipsChildren = true;
}

void ListNode::setLayout(const ListLayout& layout) {
    whenFree([this, layout] { placement_.setLayout(layout); });
}

void ListNode::setAxis(Axis axis) {
    whenFree([this, axis] {
        // The source is asked for its items along a given axis, so a new axis needs them taken
        // again.
        if (std::exchange(axis_, axis) != axis) needsRows_ = true;
    });
}

void ListNode::setScrolls(bool scrolls) {
    scrolls_ = scrolls;
    if (scrolls) return;
    viewport_.scroller().stop();
    invalidateLayout();
}

RowSource::Questions& ListNode::changeQuestions() {
    // `prepareRows` finds this flag in the next layout and takes the rows then, so several
    // questions can be changed before the page is asked.
    needsRows_ = true;
    invalidateLayout();
    return source_.questions();
}

ListNode::Reports& ListNode::changeReports() {
    // The layout gives the cells their touch handlers.
    invalidateLayout();
    return reports_;
}

void ListNode::dropCallbacks() {
    Node::dropCallbacks();
    viewport_.scroller().stop();
    source_.questions() = {};
    reports_ = {};
    cells_.clear();
}

// Requests

void ListNode::reload() {
    whenFree([this] {
        const int before = placement_.count();
        takeRows();
        cells_.markStale();
        // Gains add up until the next layout: 20 rows growing to 35 and then to 40 make 20. A
        // first fill does not count, since there were no rows for it to push on.
        if (before > 0) rowsGained_ += placement_.count() - before;
        viewport_.settle();
    });
}

void ListNode::reloadRow(Index index) {
    whenFree([this, index] {
        // Checked when the request runs, not when it is made, since the rows may change while it
        // waits.
        if (!source_.contains(index)) return;
        const int item = source_.itemOf(index);
        isBusy_ = true;
        placement_.setItem(item, source_.takeItem(index, axis_));
        isBusy_ = false;
        cells_.markStale(item);
    });
}

void ListNode::insertRows(int first, int count) {
    if (count < 1) return;
    // `hasWaited` is taken as the request is made; by the time a queued one runs, `isBusy_` is no
    // longer set.
    whenFree([this, first, count, hasWaited = isBusy_] {
        // Rows count from 1, and one past the last appends: with 10 rows, 1 to 11 are accepted,
        // and 12 becomes a reload.
        if (first < 1 || first > source_.rowCount(1) + 1) return reload();
        addRows(first - 1, count);
        // Meanwhile, cells may have been filled from the new rows under the old numbers.
        if (hasWaited) cells_.markStale();
    });
}

void ListNode::scrollToOffset(double offset, bool animated) {
    whenFree([this, offset, animated] {
        // Has to come before the viewport moves, since the length of the jump is taken from the
        // current offset.
        if (!animated) learnFromJump(offset - this->offset());
        viewport_.scrollToOffset(offset, animated);
    });
}

void ListNode::scrollTo(Index index, bool animated) {
    whenFree([this, index, animated] { viewport_.scrollTo(index, animated); });
}

// Keeps a request for the end of `arrangeContent` while `isBusy_` is set, so that rows do not
// change under a loop that is walking them. Requests hold a bare `this`, so the shared pointer
// keeps the node alive should page code let go of it meanwhile.
void ListNode::whenFree(std::function<void()> request) {
    if (isBusy_) {
        waitingRequests_.push_back(std::move(request));
    } else {
        const auto keepAlive = shared_from_this();
        request();
    }
    invalidateLayout();
}

void ListNode::takeRows() {
    isBusy_ = true;
    placement_.setItems(source_.takeItems(axis_));
    isBusy_ = false;
}

// `first` counts from 0 here. The gap is opened in the placement and the cells before the rows are
// taken, because extents carry over by position: without it, rows behind the gap would inherit the
// sizes of others. If the anchor lies behind the gap, the viewport follows it: an anchor at 300
// that lands at 420 after two rows of 60 gives 120.
void ListNode::addRows(int first, int count) {
    const std::vector<int> inView = viewport_.items();
    const int anchor = inView.empty() ? -1 : anchorAmong(inView);
    const double anchorWas = anchor < first ? 0 : placement_.slot(anchor).along;
    const int expected = placement_.count() + count;

    placement_.insert(first, count);
    cells_.shift(first, count);
    takeRows();
    if (placement_.count() != expected) {
        // More has changed than the page said, so no cell can be trusted.
        cells_.markStale();
    } else if (anchor >= first) {
        viewport_.follow(placement_.slot(anchor + count).along - anchorWas);
    }
    viewport_.shiftGoal(first + 1, count);
}

/// A page that reloads with more rows and then jumps on has put them at the start, and tells by its jump how long they
/// are. That beats any estimate, and leaves the rows in view exactly where they were.
void ListNode::learnFromJump(double distance) {
    // Spent by the first jump, plausible or not, so that a second cannot claim the same rows.
    const int gained = std::exchange(rowsGained_, 0);
    // The new rows may average at most one viewport each: 20 rows in a viewport of 600 allow a
    // jump of up to 12000. Without a gain, no distance passes.
    const bool isPlausible = distance > 0 && distance <= gained * viewport_.viewportLength();
    if (!isPlausible || source_.givesLengths() || viewport_.hasGoal()) return;
    placement_.moveToFront(gained, distance);
    cells_.shift(0, gained);
    grewAtStart_ = true;
}

// Scrolling by the user

bool ListNode::scrollsAlong(Axis axis) const {
    // A nested list that has nothing more to show leaves the drag to the one around it.
    return scrolls_ && axis == axis_ && !(contentFits_ && hasScrollingAncestor(*this, axis));
}

void ListNode::beginDrag() {
    const auto keepAlive = shared_from_this();
    viewport_.dropGoal();
    viewport_.scroller().beginDrag();
    owesScrollEnd_ = true;
    tell(*this, reports_.dragBegin);
}

void ListNode::endDrag(double velocity) {
    // A drag that has been stopped meanwhile does not coast.
    if (viewport_.scroller().isDragged()) viewport_.scroller().coast(velocity);
}

// The first step that moves the list sets `owesScrollEnd_`, and `deliverReports` clears it at
// rest, so a run of steps reports one `dragBegin`. A step that changes nothing leaves the flag
// alone.
void ListNode::scrollBy(double distance) {
    const auto keepAlive = shared_from_this();
    const double before = offset();
    viewport_.dropGoal();
    viewport_.scrollToOffset(before + distance, false);
    invalidateLayout();
    // To the page, a turn of the wheel is a short drag.
    if (offset() != before && !std::exchange(owesScrollEnd_, true)) tell(*this, reports_.dragBegin);
}

// Layout

Size ListNode::measureContent(Constraint width, Constraint height) {
    const auto keepAlive = shared_from_this();
    const bool isVertical = axis_ == Axis::Vertical;
    const Constraint along = isVertical ? height : width;
    const Constraint across = isVertical ? width : height;

    // Rows are as wide as they can be, while a strip is only as high as its cells.
    Extent extent{along.size, across.size};
    // Holds for a horizontal list with an open height, or a vertical one of boundless width.
    // `naturalBreadth` looks only at cells that exist, so `updateCells` has to come first.
    if (!across.isExact && !(isVertical && std::isfinite(across.size))) {
        updateCells({viewport_.room().value_or(along.size), placement_.breadth()});
        extent.breadth = std::min(across.size, naturalBreadth());
    }
    if (!along.isExact) extent.length = naturalLength(extent);
    return sizeOf(extent, axis_);
}

/// The room may be more than the list gets in the end, so cells are added only if the answer depends on them.
double ListNode::naturalLength(Extent room) {
    prepareRows(room.breadth);
    if (measuresCells()) {
        // Cells from an earlier layout are first brought up to date in the viewport they were made
        // for, which may settle the answer without any more.
        if (!cells_.entries().empty()) updateCells({*viewport_.room(), room.breadth});
        // A list that is scrolled and already fills the room gets the full length without more
        // cells.
        const bool overflows = offset() > 0 && placement_.lengthUpTo(room.length) == room.length;
        if (!overflows && !placement_.isMeasuredUpTo(room.length)) updateCells(room);
    }
    return placement_.lengthUpTo(room.length);
}

void ListNode::arrangeContent(const Rect& box) {
    const auto keepAlive = shared_from_this();
    if (!stage() || layout().gone) return;
    updateCells(extentOf(box.size(), axis_));
    viewport_.dropGoal();
    // What the reloads told about added rows holds for one layout only.
    rowsGained_ = 0;
    grewAtStart_ = false;
    contentFits_ = viewport_.showsEverything();
    arrangeCells(box);
    // The queue is swapped out first, so a request that has to wait again goes into a new queue
    // and not into the one being walked.
    for (auto& request : std::exchange(waitingRequests_, {})) {
        whenFree(std::move(request));
    }
    deliverReports();
}

void ListNode::prepareRows(double breadth) {
    if (!stage() || isBusy_) return;
    placement_.setRoom(breadth, stage()->platform());
    // Cleared before the page is asked, so that questions it changes while answering are taken up
    // in the next layout.
    if (std::exchange(needsRows_, false)) {
        takeRows();
        cells_.markStale();
    }
}

void ListNode::updateCells(Extent room) {
    prepareRows(room.breadth);
    if (!stage() || isBusy_) return;
    const Insets& insets = layout().padding;
    const bool isVertical = axis_ == Axis::Vertical;
    viewport_.resize(room.length, isVertical ? insets.top : insets.left, isVertical ? insets.bottom : insets.right);
    isBusy_ = true;
    showRowsInView();
    isBusy_ = false;
}

/// Works outwards from a row that keeps its place on the screen, one row at a time, since only the true size of each
/// tells whether the next is in view.
void ListNode::showRowsInView() {
    viewport_.settle();
    const std::vector<int> expected = viewport_.items();
    cells_.keepOnly(expected);
    if (expected.empty()) return;

    const int anchor = anchorAmong(expected);
    for (const int item : expected) {
        // A cell remembers its size, so this costs nothing unless its content has changed.
        if (cells_.isFresh(item)) measureItem(item, anchor);
    }
    while (const std::optional<int> item = nextToShow(anchor)) {
        cells_.show(*item, source_.indexOf(*item));
        measureItem(*item, anchor);
    }
    // True sizes may have pushed out rows that the estimates had let in.
    cells_.keepOnly(viewport_.items());
}

// Picks the row that keeps its place; `items` must not be empty. Held at the end, or after growth
// at the start, that is the last one, so changes of size spread towards the start. Otherwise it is
// the first that already has a cell, or simply the first.
int ListNode::anchorAmong(const std::vector<int>& items) {
    if (viewport_.isHeldAtEnd() || grewAtStart_) return items.back();
    const auto shown = std::ranges::find_if(items, [this](int item) { return cells_.entries().contains(item); });
    return shown == items.end() ? items.front() : *shown;
}

// Goes from the anchor to the end of the view, then from the anchor back to the start. With rows 5
// to 9 in view, none fresh, and 7 as the anchor, the order is 7, 8, 9, 6, 5. The view is asked for
// again on each call, since each measurement may change it.
std::optional<int> ListNode::nextToShow(int anchor) {
    if (!stage()) return std::nullopt;
    viewport_.settle();
    std::optional<int> nearestBefore;
    for (const int item : viewport_.items()) {
        if (cells_.isFresh(item)) continue;
        if (item >= anchor) return item;
        nearestBefore = item;
    }
    return nearestBefore;
}

void ListNode::measureItem(int item, int anchor) {
    if (!measuresCells() || !stage()) return;
    const Slot slot = placement_.slot(item);
    const Constraint length = source_.givesLengths() ? Constraint::exactly(slot.length) : Constraint::unbounded();
    const Constraint breadth =
        placement_.flows() ? Constraint::atMost(placement_.breadth()) : Constraint::exactly(slot.breadth);
    const Extent extent = measureCell(*cells_.entries().at(item).cell.node, length, breadth);

    // Read before the new size is stored, to tell how far that moves the anchor. A row above it,
    // guessed at 60 and measured at 80, makes the viewport follow by 20.
    const double anchorWas = placement_.slot(anchor).along;
    placement_.setMeasured(item, extent);
    viewport_.follow(placement_.slot(anchor).along - anchorWas);
}

/// With the cell's own margins, which the constraints include too.
Extent ListNode::measureCell(Node& cell, Constraint length, Constraint breadth) const {
    const Insets margins = cell.layout().margins;
    Constraint width = axis_ == Axis::Vertical ? breadth : length;
    Constraint height = axis_ == Axis::Vertical ? length : breadth;
    // An unbounded size stays infinite. With margins of 10 on both sides, a breadth of 320 leaves
    // the cell 300, and its answer of 300 goes back as 320.
    width.size = std::max(0.0, width.size - margins.horizontal());
    height.size = std::max(0.0, height.size - margins.vertical());
    const Size size = cell.measure(width, height);
    return extentOf({std::max(0.0, size.width + margins.horizontal()), std::max(0.0, size.height + margins.vertical())},
                    axis_);
}

double ListNode::naturalBreadth() {
    double broadest = 0;
    for (const auto& [item, entry] : cells_.entries()) {
        // Relies on entries in the order of their items. A cell past the last row has no extent to
        // look up.
        if (item >= placement_.count()) break;
        const Extent extent = source_.givesBreadths()
                                  ? placement_.extent(item)
                                  : measureCell(*entry.cell.node, Constraint::unbounded(), Constraint::unbounded());
        broadest = std::max(broadest, extent.breadth);
    }
    return placement_.breadthOfLine(broadest);
}

void ListNode::arrangeCells(const Rect& box) {
    // A cell may hold a list of its own, whose callbacks run while it is arranged.
    isBusy_ = true;
    for (const auto& [item, entry] : cells_.entries()) {
        // Page code run by one cell can take the list off the stage before the next.
        if (!stage()) break;
        const Slot slot = placement_.slot(item);
        const Size corner = sizeOf({slot.along - offset(), slot.across}, axis_);
        const Size size = sizeOf({slot.length, slot.breadth}, axis_);
        Node& cell = *entry.cell.node;
        offerTouches(cell);
        // The slot includes the margins, so they come off again here.
        cell.arrange(
            Rect{box.x + corner.width, box.y + corner.height, size.width, size.height}.inset(cell.layout().margins));
    }
    isBusy_ = false;
}

bool ListNode::measuresCells() const {
    // Given lengths are enough unless the cells flow, where the breadths decide what fits on a
    // line.
    return !source_.givesLengths() || (placement_.flows() && !source_.givesBreadths());
}

// Reports

void ListNode::offerTouches(Node& cell) {
    Handlers& handlers = cell.changeHandlers();
    // A handler that the cell already has is left in place.
    if (reports_.select && !handlers.tap) handlers.tap = touchReport(cell, &Reports::select);
    if (reports_.longPress && !handlers.longPress) handlers.longPress = touchReport(cell, &Reports::longPress);
}

std::function<void()> ListNode::touchReport(const Node& cell, std::function<void(Index)> Reports::*report) {
    // Looks the cell up by its address when the touch comes, because reuse and inserted rows
    // change the index it stands for. A cell no longer among the entries reports nothing.
    return [this, list = weak_from_this(), &cell, report] {
        const auto keepAlive = list.lock();
        if (!keepAlive) return;
        for (const auto& [item, entry] : cells_.entries()) {
            if (entry.cell.node.get() == &cell) return tell(*this, reports_.*report, entry.index);
        }
    };
}

// A handler may remove the list, so `isHeard` is asked again before each later report. The
// scrolled flag and the owed end are used up even when it says no.
void ListNode::deliverReports() {
    const auto isHeard = [this] { return stage() && !layout().gone; };
    cells_.announce(reports_.willAppear);
    if (viewport_.takeScrolled() && isHeard()) tell(*this, reports_.scroll, offset());
    if (viewport_.scroller().isAtRest() && std::exchange(owesScrollEnd_, false) && isHeard())
        tell(*this, reports_.scrollEnd);
}

}  // namespace kovira
