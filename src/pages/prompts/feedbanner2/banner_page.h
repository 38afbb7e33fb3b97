/*
 * Declares a card whose views are members, so that they exist with their defaults before data
 * arrives and setData can change them in place.
 */
#pragma once

#include "pages/prompts/feed_card.h"

namespace kovira::prompts::feedbanner2 {

/// An activity's card in the feed that is all one picture.
class BannerPage {
public:
    explicit BannerPage(Context& context) : context_(context) {}

    void build();
    void setData(const Map& data);

private:
    // Also enters the header's height and the name's, which therefore follow a change here.
    static constexpr double AVATAR_SIDE = 26;

    double headerHeight() const;
    bool hasType() const;
    Map logFields() const;
    void handleGoto();
    void handleClose();

    Context& context_;
    Map itemModel_;
    Image avatarView_ = officialAvatar(AVATAR_SIDE);
    Label nameLabel_ = Label(OFFICIAL_NAME).font(14);
    // The picture shown until setData brings the card's own.
    Image imageView_{hostImage("//s1//u//hecdfihhc//kovira//theme3new.png")};
};

}  // namespace kovira::prompts::feedbanner2
