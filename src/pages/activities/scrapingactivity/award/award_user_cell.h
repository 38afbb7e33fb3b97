#pragma once

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/avatar.h"

namespace kovira::activities::scrapingactivity {

/// A user who scratched the prize, and when.
class AwardUserCell : public Row {
public:
    void init(Cell cell);
    void fillData(const Map& row);

private:
    Image ivAvatar_ = roundImage(40).background(AVATAR_BLANK);
    Label tvUserName_ = Label().font(16).medium().color(INK);
    Label tvTime_ = Label().font(CAPTION).color(INK_SECONDARY);
};

}  // namespace kovira::activities::scrapingactivity
