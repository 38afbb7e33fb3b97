#pragma once

#include "host/native/kv_outline_switch.h"
#include "pages/personal/PersonalCenter/settings_views.h"

namespace kovira::personal::personalcenter::switches {

/// A setting's name above its description, and its switch.
class KVNormalCell : public Row {
public:
    explicit KVNormalCell(Context& context) : switch_(context) {}

    void build(Cell cell);
    void setData(const Map& item);
    /// Gets the switch's new position after each tap.
    void actionCallBack(std::function<void(bool isOn)> callback);

private:
    /// A long name wraps: the row grows with it.
    Label titleLabel_ = Label().font(ROW_FONT).lines(0);
    Label subtitleLabel_ = Label().font(CAPTION).color(TEXT_FAINT).lines(3).lineSpacing(2);
    KVOutlineSwitch switch_;
};

}  // namespace kovira::personal::personalcenter::switches
