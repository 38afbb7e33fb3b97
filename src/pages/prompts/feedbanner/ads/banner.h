#pragma once

#include "host/list/pager.h"
#include "pages/common/kit.h"

namespace kovira::prompts::feedbanner {

/// The card's pictures, in a pager that loops and advances by itself.
class Banner {
public:
    Pager& pager() { return pager_; }

    void build(double side);
    /// Starts again at the first picture.
    void setData(const Array& images);
    void viewAppear();
    void viewDisappear();

private:
    Pager pager_;
    Array itemModel_;
};

}  // namespace kovira::prompts::feedbanner
