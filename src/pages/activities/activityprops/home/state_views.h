#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops {

// The home's screens. Each shows the scene of a home reply.

/// Plays the draw animation, and tells when it is over.
class PermissionAndCountView : public Styled<PermissionAndCountView> {
public:
    PermissionAndCountView(Context& context, const Map& scene, const std::function<void()>& onPlayed);
};

/// The drawn prop, to be drawn again or used.
class PropsView : public Styled<PropsView> {
public:
    PropsView(Context& context, const Map& scene, std::function<void()> onRedraw, std::function<void()> onChoose);
};

/// The user has no draws left.
class PermissionAndNoCountView : public Styled<PermissionAndNoCountView> {
public:
    PermissionAndNoCountView(Context& context, const Map& scene);
};

/// The user may not draw yet, and has nobody to ask for help.
class NoPermissionAndNoFriendView : public Styled<NoPermissionAndNoFriendView> {
public:
    NoPermissionAndNoFriendView(Context& context, const Map& scene);
};

class ActivityOfflineView : public Styled<ActivityOfflineView> {
public:
    ActivityOfflineView(Context& context, const Map& scene);
};

}  // namespace kovira::activities::activityprops
