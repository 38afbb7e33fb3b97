/*
 * Builds a centred notice in a box as high as the screen less the native bars, so that its middle
 * is that of the visible part.
 */
#include "pages/common/maintenance_placeholder.h"

#include "host/view/image.h"
#include "pages/common/page_frame.h"
#include "pages/common/theme.h"

namespace kovira {
namespace {

/// What the native app's own bars take of the screen's height.
double barsHeight(const Context& context) {
    // A screen 800 high thus leaves 690 for the box when not on iOS.
    if (!context.isIOS()) return 110;
    return isIPhoneX(context) ? 167 : 119;
}

}  // namespace

View maintenancePlaceholder(Context& context, double lift) {
    // The window's size stands in when the device reports no screen size.
    const Size screen = context.device().screenSize.value_or(context.window().size());
    return ZStack{VStack{Image(hostImage("/s1/u/gddcdggeg/ic_school_empty.png")).size(70, 70),
                         Label("维护中").font(16).margins(10, 0, 5, 0),
                         Label("君问归期未有期").font(14).color(TEXT_FAINT)}
                      .alignChildren(CenterHorizontal)
                      .gravity(Center)
                      .marginBottom(lift)}
        .size(screen.width, screen.height - barsHeight(context));
}

}  // namespace kovira
