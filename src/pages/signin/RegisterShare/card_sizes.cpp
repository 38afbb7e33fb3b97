/*
 * Sizes the invite card and its picture from one basis, getContentWidth. Nothing is cached, so
 * both setters must run again when the screen changes.
 */
#include "pages/signin/RegisterShare/card_sizes.h"

#include <algorithm>

namespace kovira::signin::registershare {
namespace {

/// Of the picture's width to its height.
constexpr double ASPECT_RATIO = 3.7888198758;

}  // namespace

void CardSizes::setListContainerSize(VStack& card) const {
    constexpr double NARROWEST_CARD = 100;
    if (const double contentWidth = getContentWidth(); isAndroidWideScreen() && contentWidth >= NARROWEST_CARD) {
        card.width(contentWidth).marginSides(0);
    } else {
        card.width(MatchParent).marginSides(SIDE_MARGIN);
    }
}

void CardSizes::setImageViewSize(Image& picture) const {
    const double basis = getContentWidth();
    // A basis of 390 gives (390 - 60) / 3.79, a height of about 87. Without a known width the
    // height is 80.
    picture.size(MatchParent, basis > 0 ? (basis - 60) / ASPECT_RATIO : 80);
}

double CardSizes::getContentWidth() const {
    if (!isAndroidWideScreen()) return context_.device().screenWidth(0);
    // A height of 700 leaves 180, whose width of 682 is cut to 350, so the result is 390. A height
    // of 600 is raised to 90 and gives 341 + 40 = 381.
    const double pictureHeight = std::max(context_.device().screenHeight(0) - 520, 90.0);
    return std::min(pictureHeight * ASPECT_RATIO, 350.0) + 40;
}

}  // namespace kovira::signin::registershare
