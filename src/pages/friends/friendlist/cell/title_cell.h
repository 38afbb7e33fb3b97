#pragma once

#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// The title that opens a section.
class TitleCell : public Row {
public:
    static Map newTitleData(std::string_view title);

    void init(Cell cell);
    void fillData(const Map& row);

private:
    Label titleView_ = Label().font(15).bold().color(TEXT_SECONDARY);
};

}  // namespace kovira::friends::friendlist
