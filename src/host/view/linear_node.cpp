#include "host/view/linear_node.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>
#include <vector>

#include "host/view/layout.h"

namespace kovira {
namespace {

using layout::along;

/// The sizes of a linear stack's children in one room, found in three passes: `measureNatural`, `shrinkToFit` and
/// `shareRemainder`. Its own words are "length" along the stack and "breadth" across it.
class Line {
public:
    Line(const Node& stack, Axis axis, const Room& room)
        : params_(stack.layout()), axis_(axis), crossAxis_(layout::across(axis)), room_(room) {
        items_.reserve(stack.children().size());
        for (const auto& child : stack.children()) {
            if (!child->layout().gone) items_.push_back({child, weightOf(*child)});
        }
        measureNatural();
        shrinkToFit();
        shareRemainder();
    }

    /// Negative margins pull the end back, but never behind a child that reaches further.
    double length() const {
        double end = -params_.spacing;
        double furthest = 0;
        for (const Item& item : items_) {
            end += params_.spacing + outerLength(item);
            furthest = std::max({furthest, end, outerLength(item)});
        }
        return furthest;
    }

    double breadth() const {
        layout::WrappedExtent extent(crossAxis_);
        for (const Item& item : items_) {
            extent.include(*item.node, item.size);
        }
        return extent.value();
    }

    void place(const Rect& box) const {
        double cursor = layout::alignedOffset(axis_, params_.childGravity, along(axis_, box.size()) - length());
        for (const Item& item : items_) {
            const double start = cursor + layout::leading(axis_, item.node->layout().margins);
            const double side = layout::childOffset(*item.node, crossAxis_, along(crossAxis_, item.size),
                                                    along(crossAxis_, box.size()), params_.childGravity);
            const Point origin = box.origin() + (axis_ == Axis::Horizontal ? Point{start, side} : Point{side, start});
            item.node->arrange({origin.x, origin.y, item.size.width, item.size.height});
            cursor += outerLength(item) + params_.spacing;
        }
    }

private:
    struct Item {
        std::shared_ptr<Node> node;
        double weight = 0;
        Size size;
    };

    /// Matching the parent means taking what remains, as a weight does.
    double weightOf(const Node& child) const {
        if (child.layout().weight > 0) return child.layout().weight;
        return layout::matchesParent(child, axis_) ? 1 : 0;
    }

    /// A stack that wraps has no remainder to share: there, weighted children wrap too.
    bool takesShare(const Item& item) const { return item.weight > 0 && room_.along(axis_).isExact; }

    double outerLength(const Item& item) const {
        return along(axis_, item.size) + along(axis_, item.node->layout().margins);
    }

    double freeLength() const {
        double free = room_.along(axis_).size + params_.spacing;
        for (const Item& item : items_) {
            free -= outerLength(item) + params_.spacing;
        }
        return free;
    }

    void measure(Item& item, Constraint length) const {
        Room offer;
        offer.along(axis_) = length;
        offer.along(crossAxis_) = layout::offerTo(*item.node, crossAxis_, room_.along(crossAxis_));
        item.size = item.node->measure(offer.width, offer.height);
    }

    /// Each child as if it were alone in the stack. One that waits for a share reserves its minimum.
    void measureNatural() {
        for (Item& item : items_) {
            if (takesShare(item)) {
                along(axis_, item.size) = along(axis_, item.node->layout().minimum);
            } else {
                measure(item, layout::offerTo(*item.node, axis_, room_.along(axis_)));
            }
        }
    }

    /// Takes the excess from the children that can give: the lowest priority first, then the weighted, then the last,
    /// or all of those alike at once where the stack has its longest give first.
    void shrinkToFit() {
        double excess = -freeLength();
        if (excess <= layout::TOLERANCE) return;

        std::vector<Item*> givers;
        for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
            if (!takesShare(*item)) givers.push_back(&*item);
        }
        const auto rank = [](const Item* item) { return std::tuple(item->node->layout().priority, item->weight == 0); };
        std::ranges::stable_sort(givers, {}, rank);

        for (auto first = givers.begin(); first != givers.end() && excess > layout::TOLERANCE;) {
            const auto last =
                params_.longestGivesFirst
                    ? std::find_if(first, givers.end(), [&](const Item* item) { return rank(item) != rank(*first); })
                    : std::next(first);
            excess = levelDown({first, last}, excess);
            first = last;
        }
    }

    /// Cuts the longest of `alike` down to the length of the next, then both to that of the third, and so on, until the
    /// excess is taken or none of them gives any more. Returns what is still over.
    double levelDown(std::vector<Item*> alike, double excess) {
        while (excess > layout::TOLERANCE && !alike.empty()) {
            const double cap = levelTaking(alike, excess);
            bool cut = false;
            // One that gives nothing now will not later, and leaves the others more to give.
            const auto stuck = std::erase_if(alike, [&](Item* item) {
                const double before = along(axis_, item->size);
                if (before <= cap + layout::TOLERANCE) return false;
                measure(*item, Constraint::atMost(cap));
                const double given = before - along(axis_, item->size);
                excess -= given;
                cut = cut || given > layout::TOLERANCE;
                return given <= layout::TOLERANCE;
            });
            if (!cut && stuck == 0) break;
        }
        return excess;
    }

    /// The length to which the longest of `alike` are cut so that together they give `excess`.
    double levelTaking(std::vector<Item*>& alike, double excess) const {
        std::ranges::stable_sort(alike, std::greater{}, [&](const Item* item) { return along(axis_, item->size); });
        double longest = 0;
        for (std::size_t count = 1; count <= alike.size(); ++count) {
            longest += along(axis_, alike[count - 1]->size);
            const double level = (longest - excess) / static_cast<double>(count);
            if (count == alike.size() || level >= along(axis_, alike[count]->size)) return std::max(0.0, level);
        }
        return 0;
    }

    /// Divides what is left by weight. A child whose share breaks its limits takes the limit, and the rest divide anew.
    void shareRemainder() {
        std::vector<Item*> takers;
        double weights = 0;
        for (Item& item : items_) {
            if (!takesShare(item)) continue;
            item.size = {};
            takers.push_back(&item);
            weights += item.weight;
        }

        double remainder = freeLength();
        const auto share = [&](const Item* item) { return std::max(0.0, remainder) * item->weight / weights; };
        const auto allowed = [&](const Item* item) { return layout::limited(*item->node, axis_, share(item)); };
        while (!takers.empty()) {
            // Those held up by a minimum go first and those held down by a maximum next, each changing the others'
            // shares.
            auto next = std::ranges::find_if(takers, [&](const Item* item) { return allowed(item) > share(item); });
            if (next == takers.end()) {
                next =
                    std::ranges::min_element(takers, {}, [&](const Item* item) { return allowed(item) - share(item); });
            }
            const double length = allowed(*next);
            measure(**next, Constraint::exactly(length));
            remainder -= length;
            weights -= (*next)->weight;
            takers.erase(next);
        }
    }

    const LayoutParams& params_;
    Axis axis_;
    Axis crossAxis_;
    Room room_;
    std::vector<Item> items_;
};

}  // namespace

Size LinearNode::measureContent(Constraint width, Constraint height) {
    const Axis crossAxis = layout::across(axis_);
    Room room{width, height};
    // The breadth is settled first: children that are stretched to it may come out at another length.
    if (!room.along(crossAxis).isExact) room.along(crossAxis) = Constraint::exactly(Line(*this, axis_, room).breadth());

    Size size{room.width.size, room.height.size};
    if (!room.along(axis_).isExact) along(axis_, size) = Line(*this, axis_, room).length();
    return size;
}

void LinearNode::arrangeContent(const Rect& box) {
    Room room{Constraint::exactly(box.width), Constraint::exactly(box.height)};
    room.along(axis_) = arrangedRoom().along(axis_);
    Line(*this, axis_, room).place(box);
}

}  // namespace kovira
