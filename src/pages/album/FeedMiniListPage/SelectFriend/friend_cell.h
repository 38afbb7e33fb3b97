#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// Where a friend's record keeps its mark.
inline constexpr const char* KEY_IS_SELECT = "isSelect";

/// A friend who can be marked for a memory.
class FriendCell : public Row {
public:
    void build(Cell cell);
    void fillData(const Map& record);

private:
    Avatar avatar_{50};
    Label name_ = Label().font(ROW_TITLE);
    Image select_ = Image().size(22, 22);
};

}  // namespace kovira::album::feedminilistpage
