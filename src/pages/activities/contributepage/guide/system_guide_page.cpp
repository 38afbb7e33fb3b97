/*
 * Shows a banner, the input's or else a default one, above a single button that leads on to the
 * contest.
 */
#include "pages/activities/contributepage/guide/system_guide_page.h"

#include <algorithm>

#include "pages/common/pop_show.h"

namespace kovira::activities::contributepage {
namespace {

constexpr double DEFAULT_SCREEN_WIDTH = 500;
constexpr double BANNER_ASPECT = 433.0 / 690;

}  // namespace

View SystemGuidePage::buildContentView() {
    const double fullWidth = context_.device().screenWidth(DEFAULT_SCREEN_WIDTH) - 2 * SIDE_MARGIN;
    // The banner keeps its aspect, so the free height limits its width too. A sheet's 320 allows
    // 320 / (433 / 690), about 510, and a narrower screen is filled between its margins.
    const double width = std::min(fullWidth, dialog_.freeHeight() / BANNER_ASPECT);
    return Image(dataMap_.array("icons").text(1, hostImage("/s1/u/bcajcjihj/system_guide_icon.png")))
        .mode(ContentMode::Stretch)
        .size(width, width * BANNER_ASPECT)
        .radius(RADIUS)
        .gravity(Center);
}

View SystemGuidePage::buildBottomView() {
    return lookButton("join_operation", "system");
}

void SystemGuidePage::popShow() {
    reportPopShow(context_, "lumoOperate");
    context_.track("school_activity_guide_windowshow", {{"type", "system"}});
}

}  // namespace kovira::activities::contributepage
