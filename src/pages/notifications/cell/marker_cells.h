#pragma once

#include "pages/common/kit.h"

namespace kovira::notifications {

/// Stands for the notifications that are held back. A tap anywhere in the row brings them in.
class LoadMoreCell : public Row {
public:
    void init(Cell cell);
    void fillData(const Map& item, std::function<void()> onLoadMore);

private:
    ZStack contentView_;
    Label tvDesc_ = Label().font(CAPTION).color(TEXT_SECONDARY);
};

/// Marks the end of the notifications.
class NoMoreCell : public Row {
public:
    void init(Cell cell);
    void fillData(const Map& item);

private:
    Label tvTitle_ = Label().font(12).color(TEXT_FAINT);
};

}  // namespace kovira::notifications
