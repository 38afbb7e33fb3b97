/*
 * Holds the frame and the arrow that the settings pages share. In the frame the list takes the
 * height below the title, less 34 at the bottom where isIPhoneX holds.
 */
#include "pages/personal/PersonalCenter/settings_views.h"

#include "pages/common/page_frame.h"
#include "pages/common/title_bar.h"

namespace kovira::personal::personalcenter {

View settingsSheet(Context& context, std::string_view title, List list) {
    PullToClose().watch(context, list);
    return VStack{TitleBar(context, title), list.width(MatchParent).weight(1).marginBottom(isIPhoneX(context) ? 34 : 0)}
        .fillParent()
        .background(GROUND);
}

Image rightArrow() {
    return Image(appImage("icon_rightArrow48_white")).size(16, 16);
}

}  // namespace kovira::personal::personalcenter
