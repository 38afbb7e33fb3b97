#pragma once

#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// The chip that nudges the profile's user to post.
class ReminderView {
public:
    explicit ReminderView(Context& context) : context_(context) {}

    /// Its owner gives it a height and a place.
    View build();
    /// An empty map hides the chip. A nudge is written into this very map, so that its owner knows of it too.
    void bindData(const Map& remind);

private:
    void nudge();

    Context& context_;
    BaseHttpHelper httpHelper_ = apiClient(context_);
    Map remindData_;

    HStack hRoot_;
    Image iconView_ = Image().size(25, 25);
    Label titleLabel_ = Label().font(14).bold();
};

}  // namespace kovira::profile::profile
