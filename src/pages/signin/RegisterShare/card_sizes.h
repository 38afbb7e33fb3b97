#pragma once

#include "pages/common/kit.h"
#include "pages/common/screen_utils.h"

namespace kovira::signin::registershare {

/// Sizes the card and its picture for the screen as it is now. On a wide one they follow its height, and stay narrow.
class CardSizes : private ScreenUtils {
public:
    using ScreenUtils::ScreenUtils;

    void setListContainerSize(VStack& card) const;
    void setImageViewSize(Image& picture) const;

private:
    double getContentWidth() const;
};

}  // namespace kovira::signin::registershare
