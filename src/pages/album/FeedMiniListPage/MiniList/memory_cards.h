#pragma once

#include "pages/common/kit.h"

namespace kovira::album::feedminilistpage {

/// A card of the memory strip, with the room at its sides.
inline constexpr Size CARD_SLOT{125, 150};
inline constexpr double CARD_MARGIN = 5;

/// The card that starts a new memory, with the user's own avatar.
class MiniListCreateVideoCell : public Row {
public:
    explicit MiniListCreateVideoCell(Context& context) : context_(context) {}

    void build(Cell cell);

private:
    View createAvatarView() const;

    Context& context_;
};

/// A memory: its first picture on its paper, above the friends who are in it.
class MiniListVideoCell : public Row {
public:
    void build(Cell cell);
    void setData(const Map& memory);

private:
    Image bgImage_;
    Image contentImage_;
    ZStack avatars_;
};

}  // namespace kovira::album::feedminilistpage
