/*
 * Draws the launch artwork with one button and puts the privacy dialog over them while consent is
 * missing. The button checks the consent again, and only then asks the native guide manager which
 * sign-in page to open.
 */
#include "pages/signin/Login/guide_page.h"

#include <algorithm>

#include "pages/common/screen_utils.h"
#include "pages/signin/Login/privacy_dialog.h"
#include "pages/signin/Login/routes.h"
#include "pages/signin/common_view.h"

namespace kovira::signin::login {
namespace {

// The artwork as it is drawn.
constexpr double DESIGN_WIDTH = 275;
constexpr double TOP_IV_PART = 207;
constexpr double GAP_PART = 40;
constexpr double BOTTOM_IV_PART = 80;
// 207 + 40 + 80 = 327.
constexpr double ALL_IV_PART = TOP_IV_PART + GAP_PART + BOTTOM_IV_PART;

constexpr double DEFAULT_SCREEN_WIDTH = 400;

}  // namespace

void GuidePage::build() {
    root_.add(buildGuideIv(), buildGotoBtn()).fillParent();
    // The dialog joins `root_` after the artwork and the button, so it lies on top of them.
    tryShowPrivacyDialog();
    context_.window().add(root_);
}

View GuidePage::buildGuideIv() {
    return VStack{artwork("img_launch_top", TOP_IV_PART), artwork("img_launch_bottom", BOTTOM_IV_PART)}
        .spacing(GAP_PART)
        .gravity(Center);
}

Image GuidePage::artwork(std::string_view name, double designHeight) {
    // A wide Android screen is scaled by height, since scaling by width would make the artwork too
    // tall. Elsewhere width decides: 375 gives (375 - 100) / 275 = 1, the drawn size.
    const double scale = context_.instance<ScreenUtils>().isAndroidWideScreen()
                             ? getIconMaxHeight() / ALL_IV_PART
                             : (context_.device().screenWidth(DEFAULT_SCREEN_WIDTH) - 100) / DESIGN_WIDTH;
    return Image(appImage(name)).size(DESIGN_WIDTH * scale, designHeight * scale);
}

double GuidePage::getIconMaxHeight() const {
    // The floor keeps the scale at 1 or more. It holds up to a height of 557; at 800 the result is
    // 570, a scale of about 1.74.
    return std::max(context_.device().screenHeight(0) - 230, ALL_IV_PART);
}

View GuidePage::buildGotoBtn() {
    return mainButton("进入Kovira").marginSides(0).gravity(Bottom).marginBottom(bottomGap(context_)).onTap([this] {
        if (!tryShowPrivacyDialog()) gotoLogin();
    });
}

bool GuidePage::tryShowPrivacyDialog() {
    // Every call without consent makes a new dialog, so one that was closed by a refusal can come
    // back on the next tap.
    if (guideManage_.isAgreePrivacy()) return false;
    context_.make<PrivacyDialog>(guideManage_).show(root_);
    return true;
}

void GuidePage::gotoLogin() {
    // The choice arrives through a callback, and its parameters are passed on only to the one-tap
    // page.
    guideManage_.gotoLogin([this](bool isGotoOneKey, const Map& params) {
        context_.navigator().open(isGotoOneKey ? Route{ONE_KEY_LOGIN_ROUTE, {{"extraInfo", params}}}
                                               : Route{SEND_VERIFY_CODE_ROUTE});
    });
}

}  // namespace kovira::signin::login
