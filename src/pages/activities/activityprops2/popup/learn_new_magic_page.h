#pragma once

#include "pages/activities/activityprops2/popup/popup_page.h"

namespace kovira::activities::activityprops2 {

/// Tells the user how to unlock a prop.
class LearnNewMagicPage : public PopupPage {
public:
    using PopupPage::PopupPage;

    void build();
};

}  // namespace kovira::activities::activityprops2
