#pragma once

#include "pages/personal/PersonalCenter/personalCenter/settings_row.h"
#include "pages/personal/PersonalCenter/settings_views.h"

namespace kovira::personal::personalcenter::home {

/// An icon and a title, perhaps a red dot, and at the right either a value or an arrow.
class KVNormalCell : public Row {
public:
    void build(Cell cell);
    void setData(const SettingsRow& row);

private:
    Image leftImageView_ = Image().size(24, 24);
    Label titleLabel_ = Label().font(ROW_FONT);
    View guideView_ = View().size(8, 8).round().background({255, 59, 48});
    Label subtitleLabel_ = Label().font(14).color(TEXT_FAINT).align(Right).lines(2);
    Image rightImageView_ = rightArrow();
};

/// The separator between two runs of rows.
class KVLineCell : public Row {
public:
    void build(Cell cell);
};

}  // namespace kovira::personal::personalcenter::home
