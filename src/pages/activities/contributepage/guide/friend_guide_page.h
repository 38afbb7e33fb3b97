#pragma once

#include "pages/activities/contributepage/guide/guide_page.h"

namespace kovira::activities::contributepage {

/// Shows the friends who have invited the user into the contest.
class FriendGuidePage : public GuidePage {
public:
    using GuidePage::GuidePage;

private:
    View buildContentView() override;
    View buildBottomView() override;
    void popShow() override;
};

}  // namespace kovira::activities::contributepage
