/*
 * Supplies the button, the sheet's bar and the pop-up report that the scratch-card pages share.
 */
#include "pages/activities/scrapingactivity/common.h"

#include "pages/common/pop_show.h"

namespace kovira::activities::scrapingactivity {

Label redButton(std::string_view title) {
    // The height is a default: `AwardFailPage` sets 50 over it. Width is left to the caller.
    return plainButton(title).background(RED).height(60).padding(0, SIDE_MARGIN, 0, SIDE_MARGIN);
}

View grabBar(Color color) {
    return View().size(36, 5).round().background(color).gravity(CenterHorizontal).marginTop(6);
}

void popShow(Context& context) {
    reportPopShow(context, "guaguale", {{"extra", context.window().extraInitMap().text("popTransfer")}});
}

}  // namespace kovira::activities::scrapingactivity
