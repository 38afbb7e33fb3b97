#pragma once

#include "host/list/pager.h"
#include "runtime/older/array.h"

namespace kovira::prompts::feedbanner {

/// A dot for each page of a pager, with the current page's marked. A single page has none.
class ViewPagerIndicator {
public:
    HStack& root() { return root_; }

    void setup(Pager& pager);
    /// Makes the dots for a pager that stands at its first page.
    void build(int pageCount);

private:
    void mark(int current);

    HStack root_;
    nuv::older::Array<View> list_{0};
};

}  // namespace kovira::prompts::feedbanner
