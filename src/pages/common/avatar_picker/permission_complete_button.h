#pragma once

#include "host/view/image.h"
#include "host/view/label.h"
#include "host/view/stack.h"

namespace kovira {

/// The wide button below a picker. It is grey, and takes no taps, until the page sets its state.
class PermissionCompleteButton : public Styled<PermissionCompleteButton> {
public:
    PermissionCompleteButton();

    /// "去邀请", for when there is nobody to pick.
    void setEmpty();
    /// "完成", which takes taps only if it can complete.
    void setCanComplete(bool canComplete);

private:
    explicit PermissionCompleteButton(HStack backView);
    void setActive(bool isActive);

    Image iconImageView_ = Image().size(24, 24);
    Label completeLabel_ = Label().font(16).bold();
};

}  // namespace kovira
