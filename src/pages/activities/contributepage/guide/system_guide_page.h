#pragma once

#include "pages/activities/contributepage/guide/guide_page.h"

namespace kovira::activities::contributepage {

/// Advertises the contest with a banner.
class SystemGuidePage : public GuidePage {
public:
    using GuidePage::GuidePage;

private:
    View buildContentView() override;
    View buildBottomView() override;
    void popShow() override;
};

}  // namespace kovira::activities::contributepage
