#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// A free friend slot, which leads to the invite sheet.
class AddFriendCell : public Row {
public:
    explicit AddFriendCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData();

private:
    Context& context_;
    HStack contentView_;
};

}  // namespace kovira::friends::friendlist
