#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::activities::pet {

/// The page's own mark in a partner's record: 1 while the partner is chosen.
inline constexpr const char* LOCAL_SELECT = "localSelect";
/// Of text on the light page.
inline constexpr Color INK{51, 51, 51};

inline bool isChosen(const Map& partner) {
    return partner.integer(LOCAL_SELECT) == 1;
}

inline bool hasPet(const Map& partner) {
    return partner.integer("hasPet") == 1;
}

/// A friend who may become a co-raiser. One who has a pet already is dimmed.
class UserCell : public Row {
public:
    void init(Cell cell, double width, double marginBottom);
    void setData(const Map& partner);

private:
    VStack contentView_;
    Avatar ivAvatar_ = Avatar(85, 7.5).border(3, INK.withAlpha(0.1));
    ZStack selectView_;
    Label tvName_ = Label().font(BODY).bold().color(INK);
};

}  // namespace kovira::activities::pet
