#pragma once

#include "pages/common/kit.h"

// What the two versions of the feed's activity card have in common.
namespace kovira::prompts {

/// The author that a card names until its data arrives.
inline constexpr const char* OFFICIAL_NAME = "Kovira官方小助手";
Image officialAvatar(double diameter);

/// The screen's size, or that of the card's window on a host that does not tell. A card's height follows from this
/// width, so a screen wider than any phone's counts as narrower: the card would not fit on it.
Size screenSize(Context& context);

/// The rounded card, still empty.
ZStack cardFrame(double screenWidth);
/// The close icon's side, and its distance from the card's top and right edges.
inline constexpr double CARD_CLOSE_SIZE = 30;
inline constexpr double CARD_CLOSE_INSET = 20;
/// Stands in the card's top right corner.
Image cardCloseIcon();

/// Lets the user confirm that a card should go. Then it tells the server, and has the native app delete the card.
struct CardDismissal {
    void ask(Context& context, const Map& card) const;

    /// Of the usage event.
    Map logFields;
    /// For a card that brings no message of its own.
    std::string_view defaultMessage;
    /// The card's `position` and `feedId`. The feed may push other data while the user decides.
    std::function<Map()> feedItem;
};

}  // namespace kovira::prompts
