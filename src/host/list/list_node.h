#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "host/list/placement.h"
#include "host/list/row_source.h"
#include "host/list/viewport.h"
#include "host/list/visible_cells.h"
#include "host/view/node.h"
#include "host/view/scrollable.h"

namespace kovira {

/// The node of a `List`. Its children are the cells in view, arranged with the offset applied.
///
/// What a page asks changes the counts and the offset at once. The cells follow in the next layout, and the page hears
/// of it all at the end of that.
class ListNode final : public Node, public Scrollable {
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

    double offset() const { return viewport_.offset(); }
    void scrollToOffset(double offset, bool animated);
    void scrollTo(Index index, bool animated);

    Scrollable* scrollable() override { return this; }
    void dropCallbacks() override;

    bool scrollsAlong(Axis axis) const override;
    bool isCoasting() const override { return viewport_.scroller().isCoasting(); }
    void beginDrag() override;
    void dragBy(double distance) override { viewport_.scroller().dragBy(distance); }
    void endDrag(double velocity) override;
    void scrollBy(double distance) override;

private:
    Size measureContent(Constraint width, Constraint height) override;
    void arrangeContent(const Rect& box) override;
    /// Its last layout may have been cut short by its removal.
    void enteredStage() override { invalidateLayout(); }
    void leavingStage() override { viewport_.scroller().stop(); }

    // Requests.
    void whenFree(std::function<void()> request);
    void takeRows();
    void addRows(int first, int count);
    void learnFromJump(double distance);

    // Layout.
    void prepareRows(double breadth);
    void updateCells(Extent room);
    void showRowsInView();
    int anchorAmong(const std::vector<int>& items);
    std::optional<int> nextToShow(int anchor);
    void measureItem(int item, int anchor);
    Extent measureCell(Node& cell, Constraint length, Constraint breadth) const;
    double naturalLength(Extent room);
    double naturalBreadth();
    void arrangeCells(const Rect& box);
    bool measuresCells() const;

    // Reports.
    void offerTouches(Node& cell);
    std::function<void()> touchReport(const Node& cell, std::function<void(Index)> Reports::*report);
    void deliverReports();

    RowSource source_{*this};
    Placement placement_;
    VisibleCells cells_{*this};
    Viewport viewport_{*this, source_, placement_};
    Reports reports_;
    Axis axis_ = Axis::Vertical;
    bool scrolls_ = true;

    /// How many rows the reloads since the last layout have added.
    int rowsGained_ = 0;
    /// They were put at the start. A row in view that changes its length with them then does so towards the start too.
    bool grewAtStart_ = false;
    bool needsRows_ = true;
    bool contentFits_ = true;

    /// The page is being asked about its rows or is filling them, and its requests have to wait.
    bool isBusy_ = false;
    std::vector<std::function<void()>> waitingRequests_;

    bool owesScrollEnd_ = false;
};

}  // namespace kovira
