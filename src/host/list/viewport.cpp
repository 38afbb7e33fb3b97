/*
 * Keeps a list's offset within its content while estimated lengths are still being corrected. A
 * jump is stored as a goal, from which settle works out the offset anew, whereas an animated move
 * hands the scroller a goal to ask for at each frame. Movement that the scroller reports drops the
 * stored goal.
 */
#include "host/list/viewport.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/view/node.h"

namespace kovira {

void Viewport::resize(double room, double leadingInset, double trailingInset) {
    room_ = room;
    leadingInset_ = leadingInset;
    trailingInset_ = trailingInset;
}

std::vector<int> Viewport::items() const {
    if (!room_) return {};
    return placement_.itemsBetween(offset() - leadingInset_, offset() + *room_ + trailingInset_);
}

bool Viewport::takeScrolled() {
    return std::exchange(hasScrolled_, false);
}

void Viewport::scrollToOffset(double offset, bool animated) {
    // The offset that a page reads after asking for a row may be an estimate, so a short move is taken from that row.
    const double distance = offset - this->offset();
    // With a goal at row 5 and an offset of 400, a request for 380 becomes row 5 less 20, and so
    // stays right when the rows above it are measured.
    if (goal_ && goal_->row && offset > 0 && std::abs(distance) < viewportLength()) {
        return moveTo({goal_->row, goal_->offset + distance}, animated);
    }
    moveTo({.offset = offset}, animated);
    // Between the ends, what matters is that the rows which stay in view move by just the distance asked for.
    if (room_ && offset > 0 && this->offset() == offset) dropGoal();
}

bool Viewport::isHeldAtEnd() {
    // If one point further is out of reach, the offset is at the end of the content. An offset of
    // 0 does not count, as content that fits its room rests there too.
    return goal_ && offset() > 0 && nearestRest(offset() + 1) < offset() + 1;
}

void Viewport::shiftGoal(int firstRow, int count) {
    if (goal_ && goal_->row && goal_->row->section == 1 && goal_->row->row >= firstRow) goal_->row->row += count;
}

void Viewport::settle() {
    if (goal_) {
        scroller_.place(offsetOf(*goal_));
    } else if (room_) {
        scroller_.confine();
    }
}

double Viewport::nearestRest(double position) {
    if (position <= 0) return 0;
    const double room = room_.value_or(0);
    const double reach = position + room;
    const double length = placement_.lengthUpTo(reach);
    // With a room of 600 and content of 1000, position 300 reaches 900 and stands, while 500
    // reaches for 1100, gets 1000 and falls back to 400.
    return length == reach ? position : std::max(0.0, length - room);
}

void Viewport::moved() {
    dropGoal();
    hasScrolled_ = true;
    owner_.invalidateLayout();
}

void Viewport::moveTo(const Goal& goal, bool animated) {
    if (animated && room_ && owner_.stage() && !scroller_.isDragged()) {
        // A goal left in place would make the next settle jump there at once and cut the glide
        // short.
        dropGoal();
        scroller_.glide([this, goal] { return offsetOf(goal); });
        return;
    }
    const double before = offset();
    scroller_.halt();
    goal_ = goal;
    settle();
    // Before the first layout a row's offset is unknown and reads as 0, so a jump to a row counts
    // as a scroll even though the number is the same.
    if (offset() != before || (!room_ && goal.row)) hasScrolled_ = true;
}

double Viewport::offsetOf(const Goal& goal) {
    if (!room_) return goal.row ? 0 : std::max(0.0, goal.offset);
    if (!goal.row || placement_.count() == 0) return nearestRest(goal.offset);
    // The row is brought within reach before the offset is added. If it starts at 900 but the
    // furthest rest is 400, an offset of -20 gives 380, not 400.
    return nearestRest(nearestRest(placement_.slot(source_.itemOf(*goal.row)).along) + goal.offset);
}

}  // namespace kovira
