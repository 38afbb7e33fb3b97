#pragma once

#include "pages/common/kit.h"

namespace kovira {

/// A person or an audience to pick: a picture in a ring, which is pink when chosen, above a name.
class PermissionCell : public Row {
public:
    explicit PermissionCell(Context& context) : context_(context) {}

    /// Rows of `userType` show their `userinfo`.
    void build(Cell cell, std::string_view userType);
    void setData(const Map& row);

private:
    void setAudienceData(std::string_view type, bool isSelected);
    void setUserData(const Map& userInfo);
    bool isShowedSchoolNewTips() const;

    Context& context_;
    std::string userType_;
    ZStack avatarBorderView_;
    Image avatarImageView_ = Image().round().background(FILL);
    Label userNameLabel_ = Label().font(15).bold().align(Center);
    Label newMark_ = accentButton("NEW").font(10).size(36, 18);
};

}  // namespace kovira
