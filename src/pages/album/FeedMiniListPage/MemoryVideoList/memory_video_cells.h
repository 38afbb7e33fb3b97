#pragma once

#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// A memory's cover, with the share icon over its lower right corner.
class MemoryVideoCell : public Row {
public:
    explicit MemoryVideoCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void setData(const Map& memory);

private:
    Context& context_;
    Image cover_ = Image().radius(CARD_RADIUS).background(FILL);
    Image share_ = Image(hostImage("/s1/u/cfcjefjej/icon_memory_list_share@3x.png"));
};

/// The only row of a list without memories. It fills the screen.
class MemoryVideoEmptyCell : public Row {
public:
    explicit MemoryVideoEmptyCell(Context& context) : context_(context) {}

    void build(Cell cell);

private:
    Context& context_;
};

}  // namespace kovira::album::feedminilistpage
