#pragma once

#include <optional>
#include <vector>

#include "host/list/placement.h"
#include "host/list/row_source.h"
#include "host/list/scroller.h"

namespace kovira {

/// The part of a list's content that is in view, and where the page has asked it to go.
class Viewport final : private Scroller::Track {
public:
    Viewport(Node& owner, const RowSource& source, Placement& placement)
        : owner_(owner), source_(source), placement_(placement), scroller_(owner, *this) {}

    /// The length between the insets. None before the first layout.
    std::optional<double> room() const { return room_; }
    void resize(double room, double leadingInset, double trailingInset);
    double viewportLength() const override { return room_.value_or(0) + leadingInset_ + trailingInset_; }

    double offset() const { return scroller_.position(); }
    std::vector<int> items() const;
    bool showsEverything() { return nearestRest(1) < 1; }
    Scroller& scroller() { return scroller_; }
    const Scroller& scroller() const { return scroller_; }
    /// Whether it has scrolled since this was last asked. Corrections do not count.
    bool takeScrolled();

    // A jump to a row or to an end sets a goal, which holds however the next layout corrects the estimates.
    void scrollTo(Index row, bool animated) { moveTo({row}, animated); }
    void scrollToOffset(double offset, bool animated);
    bool hasGoal() const { return goal_.has_value(); }
    bool isHeldAtEnd();
    void dropGoal() { goal_.reset(); }
    /// Rows have been put in before a row of the first section.
    void shiftGoal(int firstRow, int count);

    /// Follows content that has moved by so much, so that it stays still on the screen.
    void follow(double distance) { scroller_.place(offset() + distance); }
    /// Goes to the goal, or back within reach of the content.
    void settle();

private:
    /// An offset, counted from the place of a row if there is one.
    struct Goal {
        std::optional<Index> row;
        double offset = 0;
    };

    double nearestRest(double position) override;
    void moved() override;

    void moveTo(const Goal& goal, bool animated);
    double offsetOf(const Goal& goal);

    Node& owner_;
    const RowSource& source_;
    Placement& placement_;
    Scroller scroller_;
    std::optional<double> room_;
    double leadingInset_ = 0;
    double trailingInset_ = 0;
    std::optional<Goal> goal_;
    bool hasScrolled_ = false;
};

}  // namespace kovira
