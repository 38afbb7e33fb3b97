#pragma once

#include "pages/common/kit.h"
#include "pages/groups/GroupManager/member/cell_type.h"

namespace kovira::groups::groupmanager {

/// The name of a role, above the people who have it.
class GroupTitleCell : public Row {
public:
    void build(Cell cell) { cell.add(titleLabel_.margins(12, SIDE_MARGIN, 6, SIDE_MARGIN)); }
    void fillData(const Map& row) { titleLabel_.text(row.text(TITLE_KEY)); }

private:
    Label titleLabel_ = Label().font(14).color(TEXT_FAINT);
};

}  // namespace kovira::groups::groupmanager
