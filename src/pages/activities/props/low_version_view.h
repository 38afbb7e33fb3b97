#pragma once

#include "pages/common/kit.h"

namespace kovira::activities::props {

/// A screen of the scene's `title`, picture `defaultUrl` and `describe`, with room left for a button.
VStack newInactiveScreen(Context& context, const Map& scene);

/// Says that the app is too old for the activity. With an `upgradeText`, a button leads to the update.
class LowVersionView : public Styled<LowVersionView> {
public:
    LowVersionView(Context& context, const Map& scene);
};

}  // namespace kovira::activities::props
