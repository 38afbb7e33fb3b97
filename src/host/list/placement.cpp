/*
 * Works out where each item of a list stands, along the scrolling axis and across it, for all four
 * layouts. `placed_` holds slots for the first items only: queries extend it through `placeNext`
 * as far as they need, and changes cut it back with `unplaceFrom` from the first item they affect.
 * Sizes come from the source or a measurement, else from the mean of those measured, else from a
 * fixed guess. Slots build on the ones before them, so they are made strictly in order.
 */
#include "host/list/placement.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kovira {
namespace {

/// Less than shows on a screen, and more than sums of fractions are off by.
constexpr double TOLERANCE = 0.01;
/// The estimate while no row has been measured.
constexpr Extent FIRST_GUESS{60, 60};
/// A shorter row is a spacer or a divider, and tells nothing of the others.
constexpr double LEAST_TYPICAL_LENGTH = 10;

}  // namespace

void Placement::setLayout(const ListLayout& layout) {
    layout_ = layout;
    unplaceFrom(0);
}

void Placement::setRoom(double breadth, Platform platform) {
    // Layouts repeat with the same room, and the slots should survive that.
    if (breadth == breadth_ && platform == platform_) return;
    breadth_ = breadth;
    platform_ = platform;
    unplaceFrom(0);
}

double Placement::breadthOfLine(double cellBreadth) const {
    const Grid lines = grid();
    // The reverse of `inLanes`: three cells of 100 with a spacing of 10 and edges of 10 need 3 *
    // 110 - 10 + 20 = 340.
    return lines.lanes * (cellBreadth + lines.itemSpacing) - lines.itemSpacing + 2 * lines.edge;
}

void Placement::setItems(std::vector<Item> items) {
    // An item without a size takes the one known at its position, so rows that have moved need
    // `insert` or `moveToFront` to line the sizes up.
    for (std::size_t i = 0; i < std::min(items.size(), items_.size()); ++i) {
        if (!items[i].extent) items[i].extent = items_[i].extent;
    }
    items_ = std::move(items);
    unplaceFrom(0);
}

void Placement::setItem(int position, Item item) {
    if (!item.extent) item.extent = items_[position].extent;
    items_[position] = item;
    unplaceFrom(position);
}

void Placement::insert(int first, int count) {
    items_.insert(items_.begin() + first, count, Item());
    unplaceFrom(first);
}

void Placement::setMeasured(int item, Extent extent) {
    // In a flow, the first measurement ends the item's trial on the line, so it has to be placed
    // again even if its size is the same.
    if (!std::exchange(items_[item].isMeasured, true) && flows()) unplaceFrom(item);
    if (items_[item].extent == extent) return;
    items_[item].extent = extent;
    unplaceFrom(item);
    if (extent.length < LEAST_TYPICAL_LENGTH) return;
    measuredSum_ = {measuredSum_.length + extent.length, measuredSum_.breadth + extent.breadth};
    // The first measurement replaces every guess.
    if (++measuredCount_ == 1) unplaceFrom(0);
}

void Placement::moveToFront(int count, double length) {
    // Expects the new rows to be counted already, and `count` above 0. Twenty rows that take up
    // 2000 with a line spacing of 10 get 2000 / 20 - 10 = 90 each.
    const Extent each{std::max(0.0, length / count - grid().lineSpacing), breadth_};
    // Runs from the back, so that each size is read before it is overwritten.
    for (int i = this->count() - 1; i >= 0; --i) {
        items_[i].extent = i < count ? each : items_[i - count].extent;
    }
    unplaceFrom(0);
}

Slot Placement::slot(int item) {
    // `item` must be below `count()`, or `placeNext` would read past the items.
    while (placedCount() <= item) {
        placeNext();
    }
    return placed_[item].slot;
}

std::vector<int> Placement::itemsBetween(double from, double to) {
    placeBeyond(to);
    std::vector<int> items;
    // In every layout, an item starts no earlier than the one before it.
    auto next = std::ranges::lower_bound(placed_, from, {}, &Placed::reach);
    for (; next != placed_.end() && next->slot.along < to - TOLERANCE; ++next) {
        // A row that has no length counts as in view where it stands, or it could never grow.
        if (next->slot.end() > from + TOLERANCE || next->slot.along >= from) {
            items.push_back(static_cast<int>(next - placed_.begin()));
        }
    }
    return items;
}

double Placement::lengthUpTo(double limit) {
    // Content of 320 gives 320 for a limit of 500, and 300 for a limit of 300, without placing the
    // rows far behind it.
    placeBeyond(limit);
    return std::min(limit, placed_.empty() ? 0 : placed_.back().reach);
}

bool Placement::isMeasuredUpTo(double limit) {
    return std::ranges::all_of(itemsBetween(0, limit), [this](int item) { return items_[item].isMeasured; });
}

Placement::Grid Placement::grid() const {
    if (const auto* spans = std::get_if<GridLayout>(&layout_)) {
        return {std::max(1, spans->spans), spans->itemSpacing, spans->lineSpacing};
    }
    if (const auto* columns = std::get_if<WaterfallLayout>(&layout_)) {
        const double edge = platform_ == Platform::IOS ? columns->itemSpacing : 0;
        return {std::max(1, columns->columns), columns->itemSpacing, columns->lineSpacing, edge};
    }
    if (const auto* flow = std::get_if<FlowLayout>(&layout_)) return {1, flow->itemSpacing, flow->lineSpacing};
    return {.lineSpacing = std::get<TableLayout>(layout_).lineSpacing};
}

Extent Placement::meanExtent() const {
    // Needs at least one measurement that counted.
    return {measuredSum_.length / measuredCount_, measuredSum_.breadth / measuredCount_};
}

void Placement::unplaceFrom(int item) {
    placed_.resize(std::min(item, placedCount()));
}

void Placement::placeBeyond(double position) {
    // Stops at the first item that starts beyond the position, as those after it start no earlier.
    while (placedCount() < count() && (placed_.empty() || placed_.back().slot.along <= position)) {
        placeNext();
    }
}

void Placement::placeNext() {
    Item& stored = items_[placed_.size()];
    // An item keeps its estimate, so that better ones later do not move what lies behind the viewport.
    if (!stored.extent && measuredCount_ > 0) stored.extent = meanExtent();
    Item item = stored;
    if (!item.extent) item.extent = FIRST_GUESS;
    Placed next = flows()                                            ? nextInFlow(item)
                  : std::holds_alternative<WaterfallLayout>(layout_) ? nextInColumns(item)
                                                                     : nextInSpans(item);
    // A running maximum never falls, which the binary search in `itemsBetween` needs.
    next.reach = std::max(next.slot.end(), placed_.empty() ? 0 : placed_.back().reach);
    placed_.push_back(next);
}

Placement::Placed Placement::nextInSpans(const Item& item) const {
    const int spans = spansOf(item);
    // The first item has to start a section, since there is no earlier one to stand beside.
    if (!item.startsSection) {
        const Placed& last = placed_.back();
        const int lane = last.lane + spansOf(items_[placed_.size() - 1]);
        // With 4 lanes, items of 2, 1 and 2 spans stand at lanes 0 and 2, and the third, needing 3
        // + 2, opens a new line.
        if (lane + spans <= grid().lanes) return inLanes(last.slot.along, lane, spans, item);
    }
    return inLanes(nextLine(), 0, spans, item);
}

Placement::Placed Placement::nextInFlow(const Item& item) const {
    const auto [length, breadth] = *item.extent;
    if (!item.startsSection) {
        const Slot& last = placed_.back().slot;
        const double across = last.across + last.breadth + grid().itemSpacing;
        // The next cell to be measured is tried on the line: its estimate might push it out of view for good.
        const bool isOnTrial =
            !item.isMeasured && items_[placed_.size() - 1].isMeasured && across < breadth_ - TOLERANCE;
        // On a breadth of 320, a cell of 110 starting at 210 still fits.
        if (isOnTrial || across + breadth <= breadth_ + TOLERANCE) return {{last.along, across, length, breadth}};
    }
    return {{nextLine(), 0, length, breadth}};
}

Placement::Placed Placement::nextInColumns(const Item& item) const {
    if (item.startsSection) return inLanes(nextLine(), 0, 1, item);

    // Looks back for where each column is free. One that the section has not used yet is free from its start.
    const Grid columns = grid();
    std::vector<std::optional<double>> free(columns.lanes);
    int earlier = placedCount();
    for (int unknown = columns.lanes; unknown > 0;) {
        const Placed& placed = placed_[--earlier];
        if (!free[placed.lane]) {
            free[placed.lane] = placed.slot.end() + columns.lineSpacing;
            --unknown;
        }
        if (items_[earlier].startsSection) break;
    }
    // If the search stopped at the section's first item, `earlier` points to it, and unused
    // columns are free from where it starts.
    const auto freeFrom = [&](int column) { return free[column].value_or(placed_[earlier].slot.along); };
    int shortest = 0;
    for (int column = 1; column < columns.lanes; ++column) {
        // Columns free at 110 and 90 give the second. Near ties go to the left, so rounding does
        // not make cells switch columns.
        if (freeFrom(column) < freeFrom(shortest) - TOLERANCE) shortest = column;
    }
    return inLanes(freeFrom(shortest), shortest, 1, item);
}

Placement::Placed Placement::inLanes(double along, int lane, int lanes, const Item& item) const {
    const Grid lines = grid();
    // The pitch is a lane with one spacing. A breadth of 340 with edges and spacing of 10 gives
    // three lanes a pitch of 110: one lane is 100 broad, two together 210.
    const double pitch = (breadth_ - 2 * lines.edge + lines.itemSpacing) / lines.lanes;
    const double breadth = std::max(0.0, lanes * pitch - lines.itemSpacing);
    return {.slot = {along, lines.edge + lane * pitch, item.extent->length, breadth}, .lane = lane};
}

int Placement::spansOf(const Item& item) const {
    // An item wider than the grid takes a whole line, and one of no spans takes one.
    return std::clamp(item.spans, 1, grid().lanes);
}

double Placement::nextLine() const {
    // Starts behind the furthest end so far, not the last item's, so a longer neighbour is not
    // overlapped.
    return placed_.empty() ? 0 : placed_.back().reach + grid().lineSpacing;
}

}  // namespace kovira
