#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::postinteraction {

inline constexpr double CELL_LIKE_HEIGHT = 65;

/// One like, as both like lists show it. A tap anywhere on the row opens the liker's profile.
class LikeRow : public Row {
public:
    explicit LikeRow(Context& context) : context_(context) {}

protected:
    /// `source` goes into a profile route that names none.
    void layOut(Cell cell, std::string_view source);
    void show(const Map& like, std::string_view label, std::string_view timeLine);

private:
    Context& context_;
    std::string avatarGoto_;
    Image avatar_ = roundImage(40);
    Label name_ = Label().font(14).bold().height(20);
    Label tvStatus_;
    Label time_ = Label().font(CAPTION).color(TEXT_FAINT).height(17);
};

/// Makes a label the chip beside a user's name, in a `nameLine` with it.
Label& asUserTag(Label& label, double sidePadding, double radius);

}  // namespace kovira::postinteraction
