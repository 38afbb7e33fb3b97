#pragma once

#include "pages/activities/activityprops2/popup/popup_page.h"

namespace kovira::activities::activityprops2 {

/// Announces that the activity is back, with a row of its new props.
class GuidePage : public PopupPage {
public:
    using PopupPage::PopupPage;

    void build();

private:
    View buildSubTitle() const;
    View buildProps() const;
    View getIconView(const Map& prop) const;
};

}  // namespace kovira::activities::activityprops2
