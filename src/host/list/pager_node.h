#pragma once

#include <functional>
#include <vector>

#include "host/list/alarm.h"
#include "host/list/scroller.h"
#include "host/list/visible_cells.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {

/// The node of a `Pager`. Its children are the one or two pages in view.
///
/// Pages stand in a row of places, the first at place 0. When it loops, the places go on without end on both sides, and
/// the pages repeat.
class PagerNode final : public Node, public Scrollable, private Scroller::Track {
public:
    PagerNode();

    void setPageCount(std::function<int()> count);
    CellPool& pool() { return cells_.pool(); }
    void setSwipes(bool swipes);
    void setLoops(bool loops);
    void setAutoAdvance(double seconds);
    void onPageSelected(std::function<void(int)> handler) { onPageSelected_ = std::move(handler); }

    void reload();
    void scrollToPage(int page, bool animated);
    int currentPage() const { return pageAt(place_); }

    Scrollable* scrollable() override { return this; }
    void dropCallbacks() override;

    bool scrollsAlong(Axis axis) const override { return swipes_ && axis == Axis::Horizontal && count_ > 1; }
    bool isCoasting() const override { return false; }
    void beginDrag() override;
    void dragBy(double distance) override { scroller_.dragBy(distance); }
    void endDrag(double velocity) override;
    /// Turns one page, unless one is turning already: a wheel sends many steps for one push.
    void scrollBy(double distance) override;

private:
    Size measureContent(Constraint width, Constraint height) override;
    void arrangeContent(const Rect& box) override;
    void enteredStage() override;
    void leavingStage() override;

    double nearestRest(double position) override;
    double viewportLength() const override { return pageWidth_; }
    void moved() override { invalidateLayout(); }

    bool wraps() const { return loops_ && count_ > 1; }
    int pageAt(int place) const;
    std::vector<int> placesInView() const;
    void takeCount();
    void moveTo(int place, bool animated, double velocity = 0);
    void rest();
    void reportMoveFrom(int page);
    void awaitAdvance();

    std::function<int()> pageCount_;
    std::function<void(int)> onPageSelected_;
    VisibleCells cells_{*this};
    Scroller scroller_{*this, *this};
    Alarm nextAdvance_;
    bool swipes_ = true;
    bool loops_ = false;
    double advanceSeconds_ = 0;

    int count_ = 0;
    bool needsCount_ = true;
    /// Where the pager rests, or is on its way to.
    int place_ = 0;
    double pageWidth_ = 0;
};

}  // namespace kovira
