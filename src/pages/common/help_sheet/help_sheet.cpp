/*
 * Puts a title bar and the caller's list into the window, and gives the sheet two ways to close:
 * the icon and a pull on the list.
 */
#include "pages/common/help_sheet/help_sheet.h"

#include "host/view/image.h"
#include "host/view/label.h"
#include "pages/common/app_images.h"
#include "pages/common/page_frame.h"

namespace kovira {

View HelpSheet::getDivView(double inset) {
    return View().size(MatchParent, 0.5).margins(30, inset, 0, inset).background(WHITE.withAlpha(0.03));
}

void HelpSheet::show(Context& context, List list) const {
    Label titleView = Label(title).font(16).bold().color(titleColor).align(Center).width(MatchParent);
    // The callback holds only the context, so a temporary `HelpSheet` may be gone by the time of
    // the tap.
    Image closeView = Image(closeIcon()).size(CLOSE_ICON_SIDE, CLOSE_ICON_SIDE).marginLeft(20).onTap([&context] {
        context.navigator().close(Animation::BottomToTop);
    });
    PullToClose{.threshold = 70, .onAndroidToo = true}.watch(context, list);

    // The title is as wide as the sheet, so the icon comes after it in order to lie on top.
    context.window().add(VStack{ZStack{titleView, closeView}.width(MatchParent).marginTop(35),
                                list.fillParent().margins(listTop, 0, listBottom, 0)}
                             .fillParent()
                             .padding(context.window().safeArea().top, 0, 0, 0));
}

}  // namespace kovira
