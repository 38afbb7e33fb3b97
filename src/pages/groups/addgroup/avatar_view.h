#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::addgroup {

/// The faces of a room: a row of overlapping ones, or one big one, as the invitation's source asks.
class AvatarView : public Styled<AvatarView> {
public:
    AvatarView() : AvatarView(ZStack()) {}

    AvatarView& setData(std::string_view source, const Array& list, double groupType);

private:
    explicit AvatarView(ZStack contentView);

    void showRow(const Array& list);
    void showFirst(const Array& list, bool hasSchoolIcon);

    ZStack contentView_;
};

}  // namespace kovira::groups::addgroup
