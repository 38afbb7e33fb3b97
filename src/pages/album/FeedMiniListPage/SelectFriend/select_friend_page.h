#pragma once

#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// The first step of making a memory: marking up to five of the friends that the opener offers.
class SelectFriendPage {
public:
    explicit SelectFriendPage(Context& context) : context_(context) {}

    void build();

private:
    void initData();
    void initView();
    void buildAdapter();
    View buildConfimBtn();

    bool isFoot(int row) const;
    void toggle(int row);
    void gotoSelectFeed();

    Context& context_;
    List list_;
    /// The friends' records and then the foot item, or nothing at all.
    Array rows_;
};

}  // namespace kovira::album::feedminilistpage
