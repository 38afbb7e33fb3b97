#pragma once

#include "pages/common/kit.h"

namespace kovira::guides::nofrienddialog {

/// Asks a user without friends to invite the first.
class NoFriendPage {
public:
    explicit NoFriendPage(Context& context) : context_(context) {}

    void build();

private:
    View dialogView();
    void invite();

    Context& context_;
};

}  // namespace kovira::guides::nofrienddialog
