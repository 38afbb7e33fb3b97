#pragma once

#include "pages/personal/PersonalCenter/settings_views.h"

namespace kovira::personal::personalcenter::edit {

/// The user's avatar with a camera badge. Only the avatar takes taps, not the row around it.
class KVCaptureCell : public Row {
public:
    void build(Cell cell);
    /// The default avatar stands in for an empty address.
    void setData(std::string_view image);
    void actionCallBack(std::function<void()> callback);

private:
    Image avatarImageView_ = Image().placeholder(appImage("img_default_avatar")).fillParent().round();
    ZStack avatar_ = ZStack().size(140, 140);
};

/// A label, the value that can be edited, and an arrow.
class KVNormalCell : public Row {
public:
    void build(Cell cell);
    void setData(std::string_view label, std::string_view value);

private:
    Label leftTitle_ = Label().font(ROW_FONT).color(TEXT_SECONDARY).width(56);
    Label titleLabel_ = Label().font(ROW_FONT);
};

}  // namespace kovira::personal::personalcenter::edit
