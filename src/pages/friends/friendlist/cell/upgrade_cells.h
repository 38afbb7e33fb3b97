#pragma once

#include <cstdint>

#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// The banner of a friend-slot upgrade that the user has yet to activate.
class UnactiveUpgradeCell : public Row {
public:
    void init(Cell cell, const std::function<void()>& onTap);
    void fillData(const Map& row);

private:
    Label titleView_ = Label().font(16).bold().lines(1);
    Label descView_ = Label().font(12).color(TEXT_SECONDARY).lines(1);
    Label btnTextView_ = Label().font(14).bold().color(ACCENT);
};

/// The banner's `secondsLeft`: the whole seconds of the number the server sent, rounded down; 0 when there is none.
std::int64_t secondsLeftOf(const Map& upgrade);

/// The banner of a running upgrade. The page drives its count-down.
class ActiveUpgradeCell : public Row {
public:
    explicit ActiveUpgradeCell(Context& context) : context_(context) {}

    void init(Cell cell);
    void fillData(const Map& row);
    /// Writes into the row itself, so that a later fill starts from the latest value.
    void updateTime(std::int64_t secondsLeft);
    void updateDesc();

private:
    Context& context_;
    Map data_;
    Label titleView_ = Label().font(16).bold().lines(1);
    Label descView_ = Label().font(12).color(ACCENT).lines(1);
    Label btnTextView_ = Label().font(14).bold().color(ACCENT);
};

}  // namespace kovira::friends::friendlist
