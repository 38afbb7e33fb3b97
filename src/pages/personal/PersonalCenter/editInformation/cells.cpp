/*
 * Builds the two row kinds of the profile page: `build` lays a row out, and `setData` refills it.
 */
#include "pages/personal/PersonalCenter/editInformation/cells.h"

#include <utility>

#include "runtime/nuv/interp.h"

namespace kovira::personal::personalcenter::edit {

void KVCaptureCell::build(Cell cell) {
    // The badge comes second, so that it lies over the picture, and it shares the tap set on
    // `avatar_`.
    avatar_.add(avatarImageView_, Image(appImage("icon_camera")).size(40, 40).gravity(Bottom | Right));
    cell.add(ZStack{avatar_.gravity(Center)}.size(MatchParent, 201));
}

void KVCaptureCell::setData(std::string_view image) {
    avatarImageView_.url(image);
}

void KVCaptureCell::actionCallBack(std::function<void()> callback) {
    avatar_.onTap([callback = std::move(callback)] {
        nuv::println("换头像处理");
        callback();
    });
}

void KVNormalCell::build(Cell cell) {
    // The value takes the width that the label and the arrow leave. The divider is stacked over
    // the row's bottom edge, so it takes nothing from the 76.
    cell.add(ZStack{HStack{leftTitle_, titleLabel_.weight(1), rightArrow()}.alignChildren(CenterVertical).fillParent(),
                    divider().gravity(Bottom)}
                 .size(MatchParent, 76)
                 .marginSides(ROW_INSET));
}

void KVNormalCell::setData(std::string_view label, std::string_view value) {
    leftTitle_.text(label);
    titleLabel_.text(value);
}

}  // namespace kovira::personal::personalcenter::edit
