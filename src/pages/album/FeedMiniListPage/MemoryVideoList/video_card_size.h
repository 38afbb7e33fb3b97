#pragma once

#include "pages/common/screen_utils.h"

namespace kovira::album::feedminilistpage {

/// The one size of all the cards of the memory list, in whole points. Used through `Context::instance`.
class VideoCardSize : public ScreenUtils {
public:
    using ScreenUtils::ScreenUtils;

    double getCellWidth() const { return cellWidth_; }
    double getCellHeight() const;
    /// For when the screen's size has changed.
    void refreshCellWidth() { cellWidth_ = widthOnThisScreen(); }

private:
    double widthOnThisScreen() const;

    double cellWidth_ = widthOnThisScreen();
};

}  // namespace kovira::album::feedminilistpage
