#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/list/placement.h"
#include "host/list/row_source.h"
#include "host/list/scroller.h"
#include "host/list/visible_cells.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {

/// The node of a `List`. Its children are the cells in view, arranged with the offset applied.
///
/// What a page asks changes the counts and the offset at once. The cells follow in the next layout, and the page hears
/// of it all at the end of that.
class ListNode final : public Node, public Scrollable, private Scroller::Track {
public:
    struct Reports {
        std::function<void(Index)> select;
        std::function<void(Index)> longPress;
        std::function<void(Index)> willAppear;
        std::function<void(double)> scroll;
        std::function<void()> dragBegin;
        std::function<void()> scrollEnd;
    };

    ListNode();

    void setLayout(const ListLayout& layout);
    void setAxis(Axis axis);
    void setScrolls(bool scrolls);
    RowSource::Questions& changeQuestions();
    Reports& changeReports();
    VisibleCells& cells() { return cells_; }

    void reload();
    void reloadRow(Index index);
    void insertRows(int first, int count);

    double offset() const { return scroller_.position(); }
    void scrollToOffset(double offset, bool animated);
    void scrollTo(Index index, bool animated);

    Scrollable* scrollable() override { return this; }
    void dropCallbacks() override;

    bool scrollsAlong(Axis axis) const override;
    bool isCoasting() const override { return scroller_.isCoasting(); }
    void beginDrag() override;
    void dragBy(double distance) override { scroller_.dragBy(distance); }
    void endDrag(double velocity) override;
    void scrollBy(double distance) override;

private:
    /// Where the list is asked to go: an offset, counted from the place of a row if there is one.
    struct Goal {
        std::optional<Index> row;
        double offset = 0;
    };

    Size measureContent(Constraint width, Constraint height) override;
    void arrangeContent(const Rect& box) override;
    void leavingStage() override;

    double nearestRest(double position) override;
    double viewportLength() const override { return room_.value_or(0) + leadingInset() + trailingInset(); }
    void moved() override;

    // Requests.
    void whenFree(std::function<void()> request);
    void takeRows();
    void addRows(int first, int count);
    void moveTo(const Goal& goal, bool animated);
    void jumpTo(double offset);
    void learnFromJump(double distance);
    double offsetOf(const Goal& goal);

    // Layout.
    void prepareRows(double breadth);
    void updateCells(Extent room);
    void showRowsInView();
    void settleOffset();
    std::vector<int> itemsInView();
    int anchorAmong(const std::vector<int>& items);
    std::optional<int> nextToShow(int anchor);
    void measureItem(int item, int anchor);
    Extent measureCell(Node& cell, Constraint length, Constraint breadth) const;
    double naturalLength(Extent room);
    double naturalBreadth();
    void arrangeCells(const Rect& box);
    bool measuresCells() const;
    double leadingInset() const;
    double trailingInset() const;

    // Reports.
    void offerTouches(Node& cell);
    std::function<void()> touchReport(const Node& cell, std::function<void(Index)> Reports::*report);
    void deliverReports();

    RowSource source_{*this};
    Placement placement_;
    VisibleCells cells_{*this};
    Scroller scroller_{*this, *this};
    Reports reports_;
    Axis axis_ = Axis::Vertical;
    bool scrolls_ = true;

    /// The length inside the insets. None before the first layout.
    std::optional<double> room_;
    /// Holds through the next layout, however that corrects the estimates.
    std::optional<Goal> goal_;
    /// How many rows the reloads since the last layout have added.
    int rowsGained_ = 0;
    bool needsRows_ = true;
    bool contentFits_ = true;

    /// The page is being asked about its rows or is filling them, and its requests have to wait.
    bool isBusy_ = false;
    std::vector<std::function<void()>> waitingRequests_;

    bool owesScroll_ = false;
    bool owesScrollEnd_ = false;
};

}  // namespace kovira
