#pragma once

#include <optional>
#include <vector>

#include "host/list/list_layout.h"
#include "host/shell/device.h"
#include "host/view/geometry.h"

namespace kovira {

// A list's geometry is the same on either axis: a length lies along the axis that scrolls, a breadth across it.

struct Extent {
    double length = 0;
    double breadth = 0;

    bool operator==(const Extent&) const = default;
};

inline Extent extentOf(Size size, Axis axis) {
    return axis == Axis::Vertical ? Extent{size.height, size.width} : Extent{size.width, size.height};
}

inline Size sizeOf(Extent extent, Axis axis) {
    return axis == Axis::Vertical ? Size{extent.breadth, extent.length} : Size{extent.length, extent.breadth};
}

/// What a row asks of the layout.
struct Item {
    /// Given by the page, measured or estimated. None until it is one of these.
    std::optional<Extent> extent;
    /// The extent is that of its cell as now filled.
    bool isMeasured = false;
    int spans = 1;
    bool startsSection = false;
};

/// Where an item stands in the content.
struct Slot {
    double along = 0;
    double across = 0;
    double length = 0;
    double breadth = 0;

    double end() const { return along + length; }
};

/// Places a list's items, which count from 0.
///
/// Items are placed from the first on, only as far as a question needs, and a change undoes only the places from its
/// own item on. So a scroll step costs the same however many items there are, even when it corrects an estimate.
class Placement {
public:
    void setLayout(const ListLayout& layout);
    /// The breadth that the lines have, and the platform whose rules they follow.
    void setRoom(double breadth, Platform platform);
    double breadth() const { return breadth_; }
    /// Whether a cell chooses its own breadth. If not, it gets that of its slot.
    bool flows() const { return std::holds_alternative<FlowLayout>(layout_); }
    /// The breadth of a line full of cells that are so broad.
    double breadthOfLine(double cellBreadth) const;

    int count() const { return static_cast<int>(items_.size()); }
    /// An item without an extent takes that of the old one in its place as its estimate.
    void setItems(std::vector<Item> items);
    void setItem(int position, Item item);
    /// Makes room for items of unknown extent.
    void insert(int first, int count);
    void setMeasured(int item, Extent extent);
    /// The last `count` items are in truth the first, and take `length` together.
    void moveToFront(int count, double length);

    /// What an item that has been placed asked for.
    Extent extent(int item) const { return items_[item].extent.value_or(Extent()); }
    Slot slot(int item);
    /// The items that show between two positions, in order.
    std::vector<int> itemsBetween(double from, double to);
    /// The length of the content, or `limit` if that is less.
    double lengthUpTo(double limit);
    bool isMeasuredUpTo(double limit);

private:
    /// The lanes (spans or columns) of a layout, and its gaps.
    struct Grid {
        int lanes = 1;
        double itemSpacing = 0;
        double lineSpacing = 0;
        double edge = 0;
    };

    struct Placed {
        Slot slot;
        /// The furthest end of this item and all before it.
        double reach = 0;
        /// The first span or the column that it takes.
        int lane = 0;
    };

    Grid grid() const;
    Extent meanExtent() const;
    void unplaceFrom(int item);
    void placeBeyond(double position);
    void placeNext();
    Placed nextInSpans(const Item& item) const;
    Placed nextInFlow(const Item& item) const;
    Placed nextInColumns(const Item& item) const;
    Placed inLanes(double along, int lane, int lanes, const Item& item) const;
    int spansOf(const Item& item) const;
    double nextLine() const;
    int placedCount() const { return static_cast<int>(placed_.size()); }

    ListLayout layout_;
    double breadth_ = 0;
    Platform platform_ = Platform::IOS;
    std::vector<Item> items_;
    std::vector<Placed> placed_;
    Extent measuredSum_;
    int measuredCount_ = 0;
};

}  // namespace kovira
