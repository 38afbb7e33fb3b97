#pragma once

#include "host/shell/context.h"

namespace kovira::shouts::speakerhelp {

/// How to hear friends' shouts on the lock screen.
struct HelpPage {
    static void create(Context& context);
};

/// How to unlock a friend's locked post.
struct UnlockFriendKoviraPage {
    static void create(Context& context);
};

}  // namespace kovira::shouts::speakerhelp
