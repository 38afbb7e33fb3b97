/*
 * Shows one row of a picker's grid as a picture, a name and a ring whose colour tells whether it
 * is selected. `build` lays the views out and keeps the type that marks a person's row; `setData`
 * compares a row's type with it, then takes picture and name from the row's `userinfo` or from the
 * fixed table of audiences. `build` has to come first: until then `userType_` is empty, and a
 * person's row would be looked up in the table.
 */
#include "pages/common/avatar_picker/permission_cell.h"

#include <array>

#include "pages/common/app_images.h"
#include "pages/common/avatar_picker/permission_constant.h"
#include "pages/common/avatar_picker/picker_row.h"

namespace kovira {
namespace {

constexpr double RING_WIDTH = 3;
/// From the ring's outer edge to the picture.
constexpr double PICTURE_INSET = 7;

struct Audience {
    std::string_view type;
    std::string_view name;
    std::string_view picture;
    std::string_view selectedPicture;
};

constexpr std::array AUDIENCES{
    Audience{PERMISSION_SCHOOL, "公开可见", "/s1/u/ffdjfcjaj/icon_whoCanSee_school_unSeclect2.png",
             "/s1/u/ffdjfcjaj/icon_whoCanSee_school_seclect.png"},
    Audience{PERMISSION_ALL, "全部朋友", "/s1/u/ffdjfcjaj/icon_whoCanSee_all_unSeclect2.png",
             "/s1/u/ffdjfcjaj/icon_whoCanSee_all_seclect.png"},
    Audience{PERMISSION_ONLY_ME, "仅自己", "/s1/u/ehbehgfg/ic_only_me_unselected.png",
             "/s1/u/ehbehgfg/ic_only_me_selected.png"},
};

}  // namespace

void PermissionCell::build(Cell cell, std::string_view userType) {
    // Copied into a string, so the caller's text need not outlive this call.
    userType_ = userType;
    const double side = context_.instance<PermissionConstant>().cellWidth;
    // With a side of 100 the inset of 7 at each edge leaves a picture 86 across, 4 clear of the
    // ring.
    avatarBorderView_.add(avatarImageView_.fillParent())
        .fillParent()
        .padding(PICTURE_INSET, PICTURE_INSET, PICTURE_INSET, PICTURE_INSET)
        .round();
    cell.add(VStack{ZStack{avatarBorderView_, newMark_.gravity(Right).marginTop(2)}.size(side, side),
                    userNameLabel_.size(side, 21).marginTop(5)}
                 .gravity(CenterHorizontal));
}

void PermissionCell::setData(const Map& row) {
    const std::string type = row.text("type");
    const bool isSelected = isSelectItem(row);
    if (type == userType_) {
        setUserData(row.map("userinfo"));
    } else {
        setAudienceData(type, isSelected);
    }
    avatarBorderView_.border(RING_WIDTH, isSelected ? ACCENT : OUTLINE);
    userNameLabel_.opacity(isSelected ? 1 : 0.4);
    // The stored flag is read last, and only for a school row that is not selected.
    newMark_.gone(type != PERMISSION_SCHOOL || isSelected || isShowedSchoolNewTips());
}

// A type that is not in the table changes nothing, so the cell keeps the picture and name it had
// before.
void PermissionCell::setAudienceData(std::string_view type, bool isSelected) {
    for (const Audience& audience : AUDIENCES) {
        if (audience.type != type) continue;
        avatarImageView_.url(hostImage(isSelected ? audience.selectedPicture : audience.picture));
        userNameLabel_.text(audience.name);
    }
}

void PermissionCell::setUserData(const Map& userInfo) {
    avatarImageView_.url(avatarOrDefault(context_, userInfo.text("avatar")));
    userNameLabel_.text(userInfo.text("name"));
}

bool PermissionCell::isShowedSchoolNewTips() const {
    // A device that has stored no flag counts as not having seen the row.
    return context_.utility().getSystemBoolean(schoolNewTipsKey(context_), false);
}

}  // namespace kovira
