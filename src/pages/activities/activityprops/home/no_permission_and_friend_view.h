#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::activityprops {

/// Of the activity's sheet, which the help screen fills.
inline constexpr double SHEET_HEIGHT = 527;

/// The help screen: the user may not draw yet, and can ask friends for help.
class NoPermissionAndFriendView {
public:
    NoPermissionAndFriendView(Context& context, const Map& scene)
        : context_(context), scene_(scene), friendList_(scene.array("friendList")) {}

    View build();

private:
    void initAdapter();
    void askForHelp(Index index);

    Context& context_;
    Map scene_;
    Array friendList_;
    List collectionView_;
};

}  // namespace kovira::activities::activityprops
